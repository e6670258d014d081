#ifndef PROCESSGUARD_H
#define PROCESSGUARD_H

// Keeps the process's memory, which holds the keys while the user is logged
// in, away from other processes of the same user and out of core files.
class ProcessGuard
{
public:
    // Not dumpable (no ptrace attach, no /proc/PID/mem for others, no core
    // file) and a core file limit of 0. False when either could not be set.
    static bool keepMemoryPrivate();

    ProcessGuard() = delete;
};

#endif // PROCESSGUARD_H
