/*
 * Holds the switch's value, signals only real changes, and turns each tap into a flip plus a
 * toggled report.
 */
#include "ui/ToggleSwitch.h"

ToggleSwitch::ToggleSwitch(QObject *parent)
    : QObject(parent)
{ }

void ToggleSwitch::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    emit checkedChanged();
}

void ToggleSwitch::tap()
{
    setChecked(!m_checked);
    // A tap always flips the value, so checkedChanged has already fired and toggled carries the
    // new value.
    emit toggled(m_checked);
}
