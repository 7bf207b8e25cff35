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
#include <QTest>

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
    Module1::thename.clear();
    Module1::iscreated = false;
    window = Accessor::Window1();
}

CardFixture::~CardFixture()
{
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
    if (!QTest::qWaitForWindowActive(window))
        qWarning("main window did not become active");
    QWidget* editor = field(name)->Editor();
    editor->setFocus(Qt::OtherFocusReason);
    return editor;
}

void CardFixture::click(const QString& name) const
{
    QAbstractButton* b = button(name);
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
