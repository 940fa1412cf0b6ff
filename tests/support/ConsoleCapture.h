/*
 * Collects console output for as long as the object lives. The constructor installs a sink that
 * appends each line and keeps the previous sink, and the destructor puts that sink back.
 */
#pragma once

#include "platform/Console.h"

#include <QStringList>

// Collects console lines for the lifetime of the object.
class ConsoleCapture
{
public:
    ConsoleCapture()
        : m_previous(console::setSink([this](const QString &line) { m_lines.append(line); }))
    {
    }
    ~ConsoleCapture() { console::setSink(std::move(m_previous)); }
    // Copies are barred because the installed lambda captures this.
    ConsoleCapture(const ConsoleCapture &) = delete;
    ConsoleCapture &operator=(const ConsoleCapture &) = delete;

    const QStringList &lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    QStringList m_lines;
    console::Sink m_previous;
};
