#pragma once

#include "cardfiles/FishCard.h"
#include "platform/Window.h"

class EditField;
class RadioButton;

// The main card window: the card's 21 fields, the difficulty, and every command button.
class Window1 : public Window
{
    Q_OBJECT

public:
    Window1();

    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();
    void _CreateControls1();

    void BevelButton5_Action(); // "Sauver"
    void BevelButton6_Action(); // "Lire"
    void BevelButton7_Action(); // "Import"
    void diffchoice_Action(); // a difficulty button
    void BevelButton1_Action(); // "Ombrelix Info"
    void BevelButton2_Action(); // "Choisir le fichier image"
    void BevelButton3_Action(); // "Créer la fiche html"
    void BevelButton4_Action(); // "Voir la fiche"
    void BevelButton8_Action(); // "Aide"
    void BevelButton9_Action(); // "Clear"
    void BevelButton10_Action(); // "Quitter"
    void Event_Open() override;

    // The card as the controls hold it now.
    FishCard Card() const;
    // Replaces the 20 descriptive fields, in card field order.
    void SetCardFields(const std::array<QString, FishCard::FieldCount>& texts);

    EditField* Field(const QString& name) const;
    RadioButton* Difficulty(int index) const;
};

namespace Accessor {
// The open main window, or a new one.
::Window1* Window1();
} // namespace Accessor
