#pragma once

#include "platform/WindowProperties.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

#include <vector>

class MenuBar;
class QMenuBar;
class WindowContent;

// A window of the program. A new window is made by its class's accessor, which runs
// Constructor(): Layout, CreateControls, shown when Visible, then the Open event.
class Window : public QMainWindow
{
    Q_OBJECT

public:
    // key: the full class name under which the single open window of the class is found.
    explicit Window(const QString& key);
    ~Window() override;

    QString Key() const { return m_key; }
    // Rises with every window made: tells which of two windows is the older.
    quint64 Serial() const { return m_serial; }

    void Constructor();

    // Shows the window or brings it forward; returns at once.
    void Show();
    // Shows the window and waits until it has closed; events and timers go on meanwhile,
    // and no other window takes input.
    void ShowModal();
    // Closes and destroys the window with its controls; the accessor then makes a new one.
    void Close();
    bool IsClosed() const { return m_closing; }

    void SetBackdrop(const QPixmap& picture);
    QPixmap Backdrop() const;
    void SetMenuBar(MenuBar* bar);
    MenuBar* GetMenuBar() const { return m_menuBarModel; }
    void SetProperties(const WindowProperties& properties);
    const WindowProperties& Properties() const { return m_properties; }

    // The content area: the controls live here, below the menu bar.
    QWidget* Content() const;

    // Registers a control under its name (and index for array elements), in creation order.
    void AddControl(QObject* control, const QString& name, int index = -1);
    QObject* ControlNamed(const QString& name, int index = -1) const;
    template <class T> T* Find(const QString& name, int index = -1) const
    {
        return qobject_cast<T*>(ControlNamed(name, index));
    }
    std::vector<QObject*> Controls() const;

    // The control whose event is being handled, for handlers shared by a control array.
    QObject* EventSource() const { return m_eventSource; }
    void RaiseEvent(QObject* source, const std::function<void()>& handler);

    // Orders keyboard focus by the controls' tab indexes.
    void ApplyTabOrder();

    // Destroys every open window; used when the program ends.
    static void DestroyAll();

signals:
    void closed();

protected:
    virtual void Layout() = 0;
    virtual void CreateControls() = 0;
    virtual void Event_Open() { }

    void closeEvent(QCloseEvent* event) override;

private:
    void finishClosing();

    QString m_key;
    quint64 m_serial;
    static inline quint64 s_windowsMade = 0;
    WindowProperties m_properties;
    WindowContent* m_content = nullptr;
    MenuBar* m_menuBarModel = nullptr;
    std::vector<QPointer<QObject>> m_controls;
    QObject* m_eventSource = nullptr;
    bool m_closing = false;
};

// The open window kept under the key, or null.
Window* GetImplicitWindow(const QString& key);

// The single-instance accessor behind every window class: the open window of the class,
// or a new one, constructed, when none is open.
template <class W> W* ImplicitInstance(const QString& key)
{
    if (Window* open = GetImplicitWindow(key))
        return static_cast<W*>(open);
    W* window = new W;
    window->Constructor();
    return window;
}
