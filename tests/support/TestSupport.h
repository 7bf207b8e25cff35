#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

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
