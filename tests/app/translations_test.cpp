// Qt's own texts in French: the entries' context menus, with Qt's catalogue
// loaded by the window; Qt's English texts when there is no catalogue.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>

#include "app/window_test_support.h"
#include "ui/translations.h"

namespace {

// The texts of a menu's actions as read aloud: without the "&" of the mnemonic
// nor the shortcut after the tab.
QStringList action_texts(QMenu& menu) {
    QStringList texts;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        QString text = action->text();
        text = text.left(text.indexOf(QLatin1Char('\t')));
        texts << text.remove(QLatin1Char('&'));
    }
    return texts;
}

QStringList menu_of(QLineEdit* field) {
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    return action_texts(*menu);
}

const QStringList FRENCH = {"Annuler", "Rétablir",  "Couper",           "Copier",
                            "Coller",  "Supprimer", "Tout sélectionner"};
const QStringList ENGLISH = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};

using FrenchTexts = widget_test::WindowFixture;

TEST_F(FrenchTexts, EveryEntrysContextMenuIsInFrench) {
    const QList<QLineEdit*> fields = window.findChildren<QLineEdit*>();
    ASSERT_GE(fields.size(), 7);  // two displays, f(x), the decimal value, two dates, amounts
    for (QLineEdit* field : fields) {
        SCOPED_TRACE(field->accessibleName().toStdString());
        EXPECT_EQ(menu_of(field), FRENCH) << "is qt6-translations-l10n installed?";
    }
}

// Takes Qt's French catalogue out for the test and puts it back afterwards.
class WithoutCatalogue : public testing::Test {
protected:
    void SetUp() override {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    void TearDown() override { install_translations(); }
};

TEST_F(WithoutCatalogue, QtKeepsItsEnglishTexts) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_FALSE(install_translations(empty.path()));

    QTemporaryDir broken;
    QFile file(broken.filePath(QStringLiteral("qtbase_fr.qm")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a catalogue");
    file.close();
    EXPECT_FALSE(install_translations(broken.path()));

    EXPECT_TRUE(qApp->findChildren<QTranslator*>().isEmpty());
    QLineEdit field;
    EXPECT_EQ(menu_of(&field), ENGLISH);
}

TEST_F(WithoutCatalogue, InstalledOnceHoweverOftenAsked) {
    EXPECT_TRUE(install_translations());
    EXPECT_TRUE(install_translations());
    EXPECT_EQ(qApp->findChildren<QTranslator*>().size(), 1);
    QLineEdit field;
    EXPECT_EQ(menu_of(&field), FRENCH);
}

}  // namespace
