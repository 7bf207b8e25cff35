/*
 * Carries a window from construction to deletion and keeps the registry in which the open window
 * for a key is found. Constructor() enters the window there before it runs the subclass hooks;
 * closing takes it out at once, while the object lives on until Qt handles the deferred delete.
 * Close() from the program and closeEvent() from the window manager meet in finishClosing(), whose
 * closed signal also ends the wait in ShowModal(). Windows and controls are held by weak pointers,
 * so a deleted one reads as null.
 */
#include "platform/Window.h"

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/MenuItem.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHash>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include <algorithm>

// The content area: back colour and backdrop picture, then the controls over them.
class WindowContent : public QWidget
{
public:
    explicit WindowContent(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("content"));
    }

    QPixmap backdrop;
    bool hasBackColor = false;
    QColor backColor;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (hasBackColor)
            painter.fillRect(rect(), backColor);
        if (!backdrop.isNull())
            painter.drawPixmap(0, 0, backdrop);
    }
};

namespace {

QHash<QString, QPointer<Window>>& openWindows()
{
    static QHash<QString, QPointer<Window>> windows;
    return windows;
}

// Floating windows stay above the oldest open document window.
QWidget* floatingOwner(const Window* self)
{
    // The lowest serial wins: with document windows 3 and 5 open, 3 is the owner. With none open
    // the floating window gets no parent.
    Window* owner = nullptr;
    for (const auto& w : openWindows()) {
        if (w && w != self && w->Properties().frame == WindowProperties::Frame::Document && !w->IsClosed()) {
            if (!owner || w->Serial() < owner->Serial())
                owner = w;
        }
    }
    return owner;
}

} // namespace

Window* GetImplicitWindow(const QString& key)
{
    const auto it = openWindows().constFind(key);
    if (it == openWindows().constEnd() || !*it || (*it)->IsClosed())
        return nullptr;
    return *it;
}

Window::Window(const QString& key)
    : m_key(key)
    , m_serial(++s_windowsMade)
{
    setObjectName(key.section(QLatin1Char('.'), -1));
    m_content = new WindowContent(this);
    setCentralWidget(m_content);
}

Window::~Window()
{
    // The entry may by now belong to a newer window made under the same key after this one closed;
    // that one must stay.
    auto it = openWindows().find(m_key);
    if (it != openWindows().end() && (*it == this || !*it))
        openWindows().erase(it);
}

// Kept apart from the C++ constructor, where the pure virtual hooks could not reach the subclass.
// The window is registered first, so a hook that asks the accessor gets this window and not a
// second one. The tab order needs the controls made, and visible is read only after Layout() could
// set it.
void Window::Constructor()
{
    openWindows().insert(m_key, this);
    RuntimeJournal::note(QStringLiteral("window made: ") + m_key);
    Layout();
    CreateControls();
    ApplyTabOrder();
    if (m_properties.visible) {
        Show();
        RuntimeJournal::note(QStringLiteral("window shown: ") + m_key);
    }
    RuntimeJournal::note(QStringLiteral("window open: ") + m_key);
    Event_Open();
}

void Window::Show()
{
    if (m_closing)
        return;
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void Window::ShowModal()
{
    if (m_closing)
        return;
    QPointer<Window> self(this);
    // Qt makes a window modal only as it is shown: one already on screen (shown by its
    // constructor) is hidden first, or it would block nothing.
    if (windowModality() != Qt::ApplicationModal) {
        if (isVisible())
            hide();
        setWindowModality(Qt::ApplicationModal);
    }
    Show();
    QEventLoop loop;
    connect(this, &Window::closed, &loop, &QEventLoop::quit);
    loop.exec();
    // Still open here means the loop ended without a close, as when the application quits; other
    // windows may then take input again.
    if (self && !self->m_closing)
        self->setWindowModality(Qt::NonModal);
}

// Does not pass through closeEvent(), so the program can also close a window that has no close
// box.
void Window::Close()
{
    if (m_closing)
        return;
    finishClosing();
    hide();
}

void Window::finishClosing()
{
    m_closing = true;
    auto it = openWindows().find(m_key);
    if (it != openWindows().end() && *it == this)
        openWindows().erase(it);
    // The window is gone for the program from here on, though Qt deletes it a little later:
    // none of its timers may fire in between.
    for (const auto& c : m_controls)
        if (auto* timer = qobject_cast<Timer*>(c.data()))
            timer->SetMode(0);
    // Sent once the registry entry is gone, so a receiver that asks the accessor gets a new
    // window.
    emit closed();
    // Deferred, since a handler of this window or of one of its controls may still be running.
    deleteLater();
}

void Window::closeEvent(QCloseEvent* event)
{
    // Already closed and waiting for deletion: running finishClosing() again would send the signal
    // twice.
    if (m_closing) {
        event->accept();
        return;
    }
    // A window without a close box cannot be closed by the window manager either.
    if (!m_properties.closeButton) {
        event->ignore();
        return;
    }
    event->accept();
    finishClosing();
}

void Window::SetBackdrop(const QPixmap& picture)
{
    m_content->backdrop = picture;
    m_content->update();
}

QPixmap Window::Backdrop() const
{
    return m_content->backdrop;
}

void Window::SetMenuBar(MenuBar* bar)
{
    m_menuBarModel = bar;
    if (bar)
        setMenuBar(BuildQtMenuBar(*bar, this));
}

QWidget* Window::Content() const
{
    return m_content;
}

void Window::SetProperties(const WindowProperties& p)
{
    m_properties = p;

    Qt::WindowFlags flags;
    switch (p.frame) {
    case WindowProperties::Frame::Document:
        flags = Qt::Window;
        break;
    case WindowProperties::Frame::Floating:
        flags = Qt::Tool;
        break;
    case WindowProperties::Frame::GlobalFloating:
        flags = Qt::Tool | Qt::WindowStaysOnTopHint;
        break;
    }
    // CustomizeWindowHint turns off the default title bar buttons, leaving those added below.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (p.closeButton)
        flags |= Qt::WindowCloseButtonHint;
    if (p.minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (p.maximizeButton && p.resizeable)
        flags |= Qt::WindowMaximizeButtonHint;
    // Changing the parent or the flags hides a window already on screen, which then needs Show().
    // An owner also deletes its floating windows with itself.
    if (p.frame != WindowProperties::Frame::Document)
        setParent(floatingOwner(this), flags);
    else
        setWindowFlags(flags);

    setWindowTitle(p.title);
    m_content->hasBackColor = p.hasBackColor;
    m_content->backColor = p.backColor;

    if (p.resizeable) {
        m_content->setMinimumSize(p.minWidth, p.minHeight);
        m_content->setMaximumSize(p.maxWidth, p.maxHeight);
        m_content->resize(p.width, p.height);
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    } else {
        m_content->setFixedSize(p.width, p.height);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    adjustSize();

    if (p.placement == WindowProperties::Placement::MainScreenCentred) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // A size hint of 300 by 300 in a free area of 1920 by 1040 at (0, 0) puts the corner
            // at (810, 370).
            QRect frame(QPoint(0, 0), sizeHint());
            frame.moveCenter(area.center());
            move(frame.topLeft());
        }
    }
    m_content->update();
}

void Window::AddControl(QObject* control, const QString& name, int index)
{
    control->setObjectName(name);
    if (index >= 0)
        control->setProperty("Index", index);
    m_controls.emplace_back(control);
}

QObject* Window::ControlNamed(const QString& name, int index) const
{
    for (const auto& c : m_controls) {
        if (!c || c->objectName() != name)
            continue;
        const QVariant i = c->property("Index");
        // Index 2 matches only the element numbered 2; a negative index matches only a control
        // registered without one. The earliest registered match wins.
        if (index < 0 ? !i.isValid() : (i.isValid() && i.toInt() == index))
            return c;
    }
    return nullptr;
}

std::vector<QObject*> Window::Controls() const
{
    std::vector<QObject*> list;
    for (const auto& c : m_controls)
        if (c)
            list.push_back(c);
    return list;
}

void Window::RaiseEvent(QObject* source, const std::function<void()>& handler)
{
    // Kept for nesting: a handler may raise another event, and the outer source must be back
    // afterwards.
    QObject* previous = m_eventSource;
    m_eventSource = source;
    handler();
    m_eventSource = previous;
}

void Window::ApplyTabOrder()
{
    struct Entry
    {
        QWidget* widget;
        bool inParent;
        int tabIndex;
        size_t created;
    };
    std::vector<Entry> entries;
    for (size_t i = 0; i < m_controls.size(); ++i) {
        auto* w = qobject_cast<QWidget*>(m_controls[i].data());
        if (!w || w->focusPolicy() == Qt::NoFocus || !w->property("TabIndex").isValid())
            continue;
        const bool inParent = w->parentWidget() != m_content;
        entries.push_back({ w, inParent, w->property("TabIndex").toInt(), i });
    }
    // Controls inside another control come after the window's own, each group by tab index.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.inParent != b.inParent)
            return !a.inParent;
        if (a.tabIndex != b.tabIndex)
            return a.tabIndex < b.tabIndex;
        return a.created < b.created;
    });
    // Links each control to the next: own controls with tab indexes 2 and 0 and a nested one with
    // 0 run own 0, own 2, nested 0.
    for (size_t i = 1; i < entries.size(); ++i)
        QWidget::setTabOrder(entries[i - 1].widget, entries[i].widget);
}

void Window::DestroyAll()
{
    // A copy, because the registry is emptied before the destructors look themselves up in it. A
    // floating window deleted along with its owner turns null in the copy, and deleting null does
    // nothing.
    const auto windows = openWindows().values();
    openWindows().clear();
    for (const auto& w : windows)
        delete w.data();
}
