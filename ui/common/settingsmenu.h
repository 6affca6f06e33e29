#pragma once

#include <QMenu>

class QActionGroup;
class QMenuBar;

// The language and the units in use, as two submenus at the end of a window's 設定 menu; either
// changes at once in every window.
class SettingsItems : public QObject {
    Q_OBJECT

public:
    // titled: the menu is this one's own, and its title 設定 is kept in the language in use
    SettingsItems(QMenu *menu, bool titled);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void showChecks(); // the language and the preset in use

    QMenu *m_languages = nullptr;
    QMenu *m_units = nullptr;
    QActionGroup *m_languageGroup = nullptr;
    QActionGroup *m_unitGroup = nullptr;
    QAction *m_customUnits = nullptr;
    QMenu *m_menu = nullptr;
    bool m_titled = false;
};

// Adds the items to the end of a window's own 設定 menu.
void AddSettingsItems(QMenu *menu);
// For a window without one: adds a 設定 menu of the items after the bar's menus.
QMenu *AddSettingsMenu(QMenuBar *bar);
