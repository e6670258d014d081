#ifndef LOCKGENERATION_H
#define LOCKGENERATION_H

#include <QtGlobal>

// Counts the locks of the program. The event loop keeps running inside long
// operations and questions, so a lock can happen in the middle of one: the
// operation takes a ticket when it starts and asks it after every wait.
class LockGeneration
{
public:
    class Ticket
    {
    public:
        explicit Ticket(const LockGeneration &generation)
            : m_generation(&generation), m_start(generation.value())
        {
        }
        // A lock happened since the ticket was taken.
        bool locked() const { return m_generation->value() != m_start; }

    private:
        const LockGeneration *m_generation;
        quint64 m_start;
    };

    quint64 value() const { return m_value; }
    // Called by the lock, before anything it closes gets to run on.
    void advance() { ++m_value; }
    Ticket ticket() const { return Ticket(*this); }

private:
    quint64 m_value = 0;
};

#endif // LOCKGENERATION_H
