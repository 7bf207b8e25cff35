#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

#include <sys/types.h>

class EditField;
class RadioButton;
class Window1;
class QAbstractButton;

// One case's world: a temporary program folder (and resources folder, with the real
// pictures or without them), scripted message boxes and dialogs, the program-wide values as
// at start, and the main window made the way start-up makes it.
class CardFixture
{
public:
    enum class Pictures { Copied, Missing };
    explicit CardFixture(Pictures pictures = Pictures::Copied);
    ~CardFixture();

    Window1* window = nullptr;

    QString programFolder() const;
    QString resourcesFolder() const;
    // A path in the program folder.
    QString path(const QString& name) const;

    EditField* field(const QString& name) const;
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& text) const;
    RadioButton* difficulty(int index) const;
    QAbstractButton* button(const QString& name) const;
    // Gives the keyboard focus to the field, with its window active as for a user.
    QWidget* focus(const QString& name) const;
    // A real mouse click on the button of that name.
    void click(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

// Whole-file helpers.
QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);
// Deletes windows closed so far, as the event loop would.
void flushDeletes();

// For as long as it lives, the code under test may change the files of `folder` that anyone
// may write, but may make no new file there, as in a shared folder. Permission bits do not
// stop root, so as root the process runs as "nobody" meanwhile; anyone else loses the
// folder's write bit.
class FolderRefusingNewFiles
{
public:
    explicit FolderRefusingNewFiles(const QString& folder);
    ~FolderRefusingNewFiles();
    // Why the folder could not be made so (a reason to skip the case); empty when it is.
    QString failure() const { return m_failure; }

private:
    void restoreUser();

    QList<std::pair<QByteArray, unsigned>> m_modes; // put back on the way out
    bool m_switchedUser = false;
    std::vector<gid_t> m_groups;
    gid_t m_gids[3] {};
    QString m_failure;
};
