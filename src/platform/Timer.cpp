#include "platform/Timer.h"

Timer::Timer(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    // Qt's default coarse timer may fire up to 5 % early; Period is meant to the millisecond.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_mode = 0;
        emit action();
    });
}

void Timer::SetMode(int mode)
{
    m_mode = mode;
    m_timer.stop();
    if (mode == 1)
        m_timer.start(m_period);
}

void Timer::SetPeriod(int milliseconds)
{
    m_period = milliseconds;
    if (m_timer.isActive())
        m_timer.start(m_period);
}
