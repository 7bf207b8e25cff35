/*
 * Gives a test a main window running on folders of its own, small file helpers, and a folder that
 * refuses new files. CardFixture sets the folders and shared state before it makes the window and
 * takes them down after destroying it, so one test leaves nothing for the next.
 * FolderRefusingNewFiles removes the write permission or, when run as root, which permissions do
 * not stop, switches the process to the user "nobody"; its destructor undoes both.
 */
#include "support/TestSupport.h"

#include "app/Module1.h"
#include "editor/Window1.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Folders.h"
#include "platform/ModalScript.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

CardFixture::CardFixture(Pictures pictures)
{
    QDir root(m_dir.path());
    root.mkpath(QStringLiteral("bin"));
    root.mkpath(QStringLiteral("Resources"));
    if (pictures == Pictures::Copied) {
        for (const char* name : { "help.jpg", "zol2.jpg", "fond1.jpg", "vrx-inv.jpg" })
            QFile::copy(QStringLiteral(OMBRELIX_SOURCE_RESOURCES "/") + QLatin1String(name),
                resourcesFolder() + QLatin1Char('/') + QLatin1String(name));
    }
    RuntimeKeepNoSettings();
    RuntimeInstallFrenchTranslation();
    Folders::setProgramFolder(programFolder());
    Folders::setResourcesFolder(resourcesFolder());
    ModalScript::start();
    // These statics outlive a fixture, so they are reset here and again in the destructor, before
    // the window is made.
    Module1::thename.clear();
    Module1::iscreated = false;
    window = Accessor::Window1();
}

CardFixture::~CardFixture()
{
    // Windows go first, while the folders and the script are still in place. DestroyAll() finds
    // only registered windows; those already closed wait for their deferred delete, which
    // flushDeletes() carries out.
    Window::DestroyAll();
    flushDeletes();
    ModalScript::stop();
    Module1::thename.clear();
    Module1::iscreated = false;
    Folders::setProgramFolder(QString());
    Folders::setResourcesFolder(QString());
}

QString CardFixture::programFolder() const
{
    return m_dir.path() + QStringLiteral("/bin");
}
QString CardFixture::resourcesFolder() const
{
    return m_dir.path() + QStringLiteral("/Resources");
}
QString CardFixture::path(const QString& name) const
{
    return programFolder() + QLatin1Char('/') + name;
}

EditField* CardFixture::field(const QString& name) const
{
    // Null when no control has this name or it is of another type; text(), setText() and focus()
    // need a name that exists.
    return window->Find<EditField>(name);
}
QString CardFixture::text(const QString& name) const
{
    return field(name)->Text();
}
void CardFixture::setText(const QString& name, const QString& text) const
{
    field(name)->SetText(text);
}
RadioButton* CardFixture::difficulty(int index) const
{
    return window->Difficulty(index);
}
QAbstractButton* CardFixture::button(const QString& name) const
{
    return window->Find<QAbstractButton>(name);
}

QWidget* CardFixture::focus(const QString& name) const
{
    window->activateWindow();
    // Keyboard focus takes effect only in an active window, hence the wait; a failure is only a
    // warning and the test goes on.
    if (!QTest::qWaitForWindowActive(window))
        qWarning("main window did not become active");
    QWidget* editor = field(name)->Editor();
    editor->setFocus(Qt::OtherFocusReason);
    return editor;
}

void CardFixture::click(const QString& name) const
{
    QAbstractButton* b = button(name);
    // On failure this leaves click() only: the test is marked as failed, but its function runs on.
    QVERIFY2(b, qPrintable(QStringLiteral("no button named ") + name));
    QTest::mouseClick(b, Qt::LeftButton);
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void flushDeletes()
{
    // Asked for by type, because processEvents() alone does not deliver deferred deletes posted at
    // this loop level.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

FolderRefusingNewFiles::FolderRefusingNewFiles(const QString& folder)
{
    const auto setMode = [this](const QString& path, unsigned (*change)(unsigned)) {
        const QByteArray name = QFile::encodeName(path);
        struct stat st
        {
        };
        if (::stat(name.constData(), &st) != 0)
            return false;
        const unsigned old = st.st_mode & 07777;
        // A mode that already fits is left alone, and only a change that succeeded is recorded, so
        // the destructor restores just what was altered.
        if (change(old) != old) {
            if (::chmod(name.constData(), change(old)) != 0)
                return false;
            m_modes.append({ name, old });
        }
        return true;
    };
    if (::geteuid() != 0) {
        // Mode 0755 becomes 0555.
        if (!setMode(folder, [](unsigned m) { return m & ~0222u; }))
            m_failure = QStringLiteral("cannot take the folder's write bit");
    } else {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody || nobody->pw_uid == 0) {
            m_failure = QStringLiteral("no user \"nobody\" to run as");
            return;
        }
        // Nobody must reach the folder through the test's private temporary folders.
        bool ok = setMode(folder, [](unsigned m) { return (m | 0555u) & ~0022u; });
        // Each parent up to the root gets the search bits only, 0700 becoming 0711, so it can be
        // passed through but not listed.
        for (QString up = QFileInfo(folder).path(); ok && up != QLatin1String("/"); up = QFileInfo(up).path())
            ok = setMode(up, [](unsigned m) { return m | 0111u; });
        // Root's groups go too, or the files' group bits would apply instead of the others'.
        m_groups.resize(::getgroups(0, nullptr));
        ::getgroups(int(m_groups.size()), m_groups.data());
        ::getresgid(&m_gids[0], &m_gids[1], &m_gids[2]);
        // The user id goes last, since groups can be changed only while still root. The saved ids
        // stay 0, which lets restoreUser() come back.
        if (!ok || ::setgroups(0, nullptr) != 0 || ::setresgid(nobody->pw_gid, nobody->pw_gid, 0) != 0
            || ::setresuid(nobody->pw_uid, nobody->pw_uid, 0) != 0) {
            restoreUser();
            m_failure = QStringLiteral("cannot run as \"nobody\"");
            return;
        }
        m_switchedUser = true;
    }
    // Whatever the means, the folder must now refuse a new file.
    QFile probe(folder + QStringLiteral("/.probe"));
    if (m_failure.isEmpty() && probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        probe.close();
        probe.remove();
        m_failure = QStringLiteral("the folder still takes new files (a privileged user?)");
    }
}

void FolderRefusingNewFiles::restoreUser()
{
    // The reverse order: root must be regained before the groups can be set. The process stops on
    // failure, as later tests would run as the wrong user.
    if (::setresuid(0, 0, 0) != 0 || ::setresgid(m_gids[0], m_gids[1], m_gids[2]) != 0
        || ::setgroups(m_groups.size(), m_groups.data()) != 0)
        qFatal("cannot become root again");
}

FolderRefusingNewFiles::~FolderRefusingNewFiles()
{
    // Root comes back first, because "nobody" may not change the modes of folders it does not own.
    if (m_switchedUser)
        restoreUser();
    for (auto it = m_modes.crbegin(); it != m_modes.crend(); ++it)
        ::chmod(it->first.constData(), it->second);
}
