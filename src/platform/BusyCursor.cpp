#include "platform/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>
#include <vector>

namespace {
// The busy cursors that still hold the pointer, innermost last.
std::vector<bool*> shown;
} // namespace

BusyCursor::BusyCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_shown = true;
    shown.push_back(&m_shown);
}

BusyCursor::~BusyCursor()
{
    if (!m_shown)
        return;
    QGuiApplication::restoreOverrideCursor();
    shown.erase(std::find(shown.begin(), shown.end(), &m_shown));
}

void BusyCursor::RestoreAll()
{
    for (bool* flag : shown) {
        QGuiApplication::restoreOverrideCursor();
        *flag = false;
    }
    shown.clear();
}
