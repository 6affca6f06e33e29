#pragma once

#include <QMenu>

class QActionGroup;
class QMenuBar;

// The 設定 menu every main window carries: the language and the units in use, which change at
// once in every window.
class SettingsMenu : public QMenu {
    Q_OBJECT

public:
    explicit SettingsMenu(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showChecks(); // the language and the preset in use

    QMenu *m_languages = nullptr;
    QMenu *m_units = nullptr;
    QActionGroup *m_languageGroup = nullptr;
    QActionGroup *m_unitGroup = nullptr;
    QAction *m_customUnits = nullptr;
};

// Adds the 設定 menu after the bar's menus.
QMenu *AddSettingsMenu(QMenuBar *bar);
