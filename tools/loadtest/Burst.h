#pragma once

#include <QString>

// Many clients arriving at the same moment: opens `count` TCP connections at once to a WebSocket
// server on this machine and takes each through its upgrade. A connection that had to send
// anything twice (its SYN or its request, because the server's listen queue was full) counts as
// retried: that client waited a second or more for nothing.
struct BurstResult
{
    int upgraded = 0;
    int retried = 0;
    int failed = 0; // refused, reset or not upgraded in time
    double seconds = 0; // until the last connection was upgraded or failed
    double slowestMs = 0; // the slowest upgrade
    long long listenOverflows = -1; // the kernel's count during the burst, for every socket; -1 unknown
};

BurstResult burst(const QString &host, quint16 port, int count, int timeoutSeconds);
