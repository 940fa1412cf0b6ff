#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The settings switch: its value and where its knob sits. A tap on the switch, its label
// included, changes the value.
class ToggleSwitch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged)
    Q_PROPERTY(double knobOffset READ knobOffset NOTIFY checkedChanged)
    Q_PROPERTY(double trackWidth READ trackWidth CONSTANT)
    Q_PROPERTY(double trackHeight READ trackHeight CONSTANT)
    Q_PROPERTY(double knobSize READ knobSize CONSTANT)

public:
    static constexpr double knobShift = 12;

    explicit ToggleSwitch(QObject *parent = nullptr);

    // Horizontal offset of the knob from the track's centre.
    static double knobOffsetFor(bool on) { return on ? knobShift : -knobShift; }

    bool checked() const { return m_checked; }
    void setChecked(bool checked);
    double knobOffset() const { return knobOffsetFor(m_checked); }
    double trackWidth() const { return 56; }
    double trackHeight() const { return 32; }
    double knobSize() const { return 24; }

    Q_INVOKABLE void tap();

signals:
    void checkedChanged();
    // Only for a change made by a tap, so owners can store it.
    void toggled(bool checked);

private:
    bool m_checked = false;
};
