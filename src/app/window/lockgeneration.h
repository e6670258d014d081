#ifndef LOCKGENERATION_H
#define LOCKGENERATION_H

#include <QList>
#include <QtGlobal>

#include <atomic>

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

    // Raises a flag at the next lock while it lives: the cancel of a job
    // whose files run beside the event loop, so that it stops at once and
    // not only when the operation next asks its ticket.
    class Watch
    {
    public:
        Watch(LockGeneration &generation, std::atomic<bool> &flag)
            : m_generation(generation), m_flag(&flag)
        {
            m_generation.m_flags.append(m_flag);
        }
        ~Watch() { m_generation.m_flags.removeOne(m_flag); }
        Watch(const Watch &) = delete;
        Watch &operator=(const Watch &) = delete;

    private:
        LockGeneration &m_generation;
        std::atomic<bool> *m_flag;
    };

    quint64 value() const { return m_value; }
    // Called by the lock, before anything it closes gets to run on.
    void advance()
    {
        ++m_value;
        for (std::atomic<bool> *flag : qAsConst(m_flags))
            flag->store(true);
    }
    Ticket ticket() const { return Ticket(*this); }

private:
    quint64 m_value = 0;
    QList<std::atomic<bool> *> m_flags;
};

#endif // LOCKGENERATION_H
