#pragma once

#include <QObject>
#include <QTimer>

// A timer control owned by its window. Mode 0 never fires; mode 1 fires Action once,
// Period milliseconds after the mode was set.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject* parent);

    int Mode() const { return m_mode; }
    void SetMode(int mode);
    int Period() const { return m_period; }
    void SetPeriod(int milliseconds);

signals:
    void action();

private:
    QTimer m_timer;
    int m_mode = 0;
    int m_period = 1000;
};
