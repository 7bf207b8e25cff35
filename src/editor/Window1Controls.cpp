#include "editor/Window1Controls.h"

#include "editor/Window1.h"
#include "editor/diffchoice.h"

namespace {

// A card field; its accessible name is its label's text, so a screen reader names it.
ControlRow field(
    const char* name, const char* hint, int l, int t, int w, int h, int tab, QRgb text, QRgb back, const char* label)
{
    return ControlRow::edit(QString::fromLatin1(name))
        .at(l, t, w, h)
        .caption(QString::fromUtf8(hint))
        .tab(tab)
        .colors(text, back)
        .accessible(QString::fromUtf8(label));
}

ControlRow label(const char* name, const char* text, int l, int t, int w, int h, QRgb color)
{
    return ControlRow::label(QString::fromLatin1(name)).at(l, t, w, h).caption(QString::fromUtf8(text)).color(color);
}

ControlRow button(const char* name, const char* caption, int l, int t, int w, void (Window1::*action)())
{
    return ControlRow::bevel(QString::fromLatin1(name))
        .at(l, t, w, 22)
        .caption(QString::fromUtf8(caption))
        .onAction(handler(action));
}

ControlRow difficulty(int index, int left, int width)
{
    return ControlRow::radio(QStringLiteral("diffchoice"), index)
        .at(left, 585, width, 20)
        .caption(QString::number(index + 1))
        .tab(20 + index)
        .in(QStringLiteral("Rectangle1"))
        .madeBy([index](Window*, QWidget* parent) {
            auto* element = new diffchoice(parent);
            element->Constructor(index);
            return element;
        })
        .onAction(handler(&Window1::diffchoice_Action));
}

ControlRow rectangle(const char* name, int l, int t, int w, int h, QRgb fill)
{
    return ControlRow::rectangle(QString::fromLatin1(name)).at(l, t, w, h).fill(fill);
}

// Colours shared by the fields that need no special one. Field with a capital is this text colour,
// field() is the row maker, and Window1::Field() is the control lookup.
constexpr QRgb Field = 0x170D0D;
constexpr QRgb FieldBack = 0xFAFAFA;

} // namespace

std::vector<ControlRow> Window1Controls0()
{
    return {
        rectangle("Rectangle2", 488, 574, 204, 44, 0x000000),
        button("BevelButton5", "Sauver", 492, 591, 60, &Window1::BevelButton5_Action).in(QStringLiteral("Rectangle2")),
        button("BevelButton6", "Lire", 561, 590, 60, &Window1::BevelButton6_Action).in(QStringLiteral("Rectangle2")),
        button("BevelButton7", "Import", 626, 591, 60, &Window1::BevelButton7_Action).in(QStringLiteral("Rectangle2")),
        rectangle("Rectangle1", 76, 578, 180, 32, 0xB8ADAD),
        difficulty(1, 116, 35),
        difficulty(0, 81, 31),
        difficulty(2, 150, 30),
        difficulty(3, 185, 30),
        difficulty(4, 218, 32),
        field("np", "Titre de la fiche", 182, 105, 245, 22, 0, 0x000000, 0xFFFFFF, "Nom du poisson"),
        field("ns", "Genre et espèce", 564, 105, 294, 22, 1, 0x000000, 0xFFFFFF, "Nom scientifique"),
        field("nf", "Si connu", 182, 139, 245, 22, 2, 0x000000, 0xFFFFFF, "Nom commun français"),
        field("nd", "Falls bekannt", 599, 138, 259, 22, 3, 0x160A0A, 0xFCF9F9, "Nom commun allemand"),
        field("dscp", "Qui a décrit ce poisson?", 108, 170, 407, 20, 4, 0x0F0505, 0xF8F8F8, "Descripteur"),
        field("fam", "par exemple: cichlidae", 599, 173, 259, 20, 5, 0x000000, 0xFFFFFF, "Famille"),
        field("syn", "Anciens noms tombés en synonymie", 108, 205, 750, 20, 6, Field, FieldBack, "Synonyme(s)"),
        label("StaticText2", "Nom du poisson:", 13, 105, 114, 20, 0xF0ECEC),
        label("StaticText3", "Nom scientifique:", 452, 105, 114, 20, 0x000000),
        label("StaticText4", "Nom commun français:", 13, 137, 145, 20, 0xFFFFFF),
        label("StaticText5", "Nom commun allemand:", 438, 139, 159, 20, 0x000000),
        label("StaticText6", "Descripteur:", 13, 171, 80, 19, 0xF8F8F8),
        label("StaticText7", "Famille:", 536, 171, 51, 19, 0x000000),
        label("StaticText8", "Synonyme(s):", 13, 206, 89, 19, 0xF3F1F1),
        field("tp", "Taille maximale adulte", 108, 233, 198, 20, 7, Field, FieldBack, "Taille"),
        label("StaticText9", "Taille:", 33, 233, 60, 19, 0xFFFFFF),
        field("orig", "Pays ou région(s) d'origine", 424, 237, 434, 20, 8, Field, FieldBack, "Origine"),
        field("vie", "Nombre d'années", 118, 328, 187, 20, 14, Field, FieldBack, "Espérance de vie"),
        field("dip", "Comment différencier mâles et femelles...  Détails scabreux autorisés!", 104, 525, 750, 47, 19,
            Field, FieldBack, "Dimorphisme, reproduction")
            .lines(),
        field("comp", "Est-il social, territorial, incompatibilités...", 104, 471, 750, 42, 18, Field, FieldBack,
            "Comportement")
            .lines(),
        field("repro", "Facile, difficile, vivipare...", 423, 328, 434, 20, 15, Field, FieldBack, "Reproduction"),
        field("dur", "GH, dure, douce...", 635, 264, 223, 20, 11, Field, FieldBack, "Dureté"),
        field("temp", "Plage de températures", 108, 264, 198, 20, 9, Field, FieldBack, "Température"),
        field("ph", "Type d'eau", 424, 264, 142, 20, 10, Field, FieldBack, "pH"),
        label("StaticText10", "Origine:", 373, 238, 49, 19, 0xFFFFFF),
        label("StaticText11", "Température:", 33, 265, 73, 19, 0xFFFFFF),
        label("StaticText12", "pH:", 396, 265, 31, 19, 0xFFFFFF),
        label("StaticText13", "Dureté:", 590, 265, 42, 19, 0x000000),
        label("StaticText14", "Zone de vie:", 19, 361, 83, 19, 0xFFFFFF),
        label("StaticText15", "Description:", 19, 415, 83, 19, 0xFFFFFF),
        label("StaticText16", "Comportement:", 5, 472, 97, 19, 0xFFFFFF),
        label("StaticText17", "Dimorphisme, reproduction:", 9, 526, 93, 31, 0xFFFFFF).wrap(),
        label("StaticText18", "Espérance de vie:", 5, 329, 113, 19, 0xFFFFFF),
        label("StaticText19", "Reproduction:", 329, 329, 97, 19, 0xFFFFFF),
        label("StaticText20", "Difficulté:", 19, 587, 73, 19, 0xFFFFFF),
        field("zv", "Poisson de fond, de surface, aimant la végétation ou la mangeant...", 104, 360, 750, 42, 16, Field,
            FieldBack, "Zone de vie")
            .lines(),
        field("desc", "A quoi ressemble ce poisson?", 104, 414, 750, 42, 17, Field, FieldBack, "Description").lines(),
        label("StaticText21", "Remplissez les champs. N'hésitez pas à consulter l'aide en ligne...", 108, 14, 632, 62,
            0x2218D9)
            .wrap()
            .size(24)
            .makeBold(),
        field("fliename", "", 452, 68, 223, 20, 20, Field, FieldBack, "Fichier image").locked(),
        label("StaticText22", "Fichier image:", 349, 69, 101, 20, 0xF0ECEC).makeBold(),
    };
}

std::vector<ControlRow> Window1Controls1()
{
    return {
        field("taillaqua", "longueur en cm", 170, 296, 136, 20, 12, Field, FieldBack, "Taille min. de l'aquarium"),
        field("nourriture", "omnivore, carnivore, alguivore, sec, congelé", 424, 296, 434, 20, 13, Field, FieldBack,
            "Nourriture"),
        label("StaticText23", "Taille min. de l'aquarium:", 6, 297, 164, 19, 0xFFFFFF),
        label("StaticText24", "Nourriture:", 349, 297, 98, 19, 0xFFFFFF),
        label("StaticText1", "Données", 566, 569, 55, 16, 0xEEF208),
        button("BevelButton1", "Ombrelix Info", 730, 20, 128, &Window1::BevelButton1_Action),
        button("BevelButton2", "Choisir le fichier image", 698, 68, 160, &Window1::BevelButton2_Action),
        button("BevelButton3", "Créer la fiche html", 262, 587, 122, &Window1::BevelButton3_Action),
        button("BevelButton4", "Voir la fiche", 390, 587, 86, &Window1::BevelButton4_Action),
        button("BevelButton8", "Aide", 698, 591, 47, &Window1::BevelButton8_Action),
        button("BevelButton9", "Clear", 752, 590, 49, &Window1::BevelButton9_Action),
        button("BevelButton10", "Quitter", 807, 590, 57, &Window1::BevelButton10_Action),
    };
}
