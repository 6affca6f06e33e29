#pragma once

#include "ui/common/plaindialog.h"

#include <QString>

#include <memory>

namespace Ui {
class Form10;
}

// The load-and-span dialog: turns a total load and a span into a load per millimetre.
class Form10 : public PlainDialog {
    Q_OBJECT

public:
    explicit Form10(QWidget *parent = nullptr);
    ~Form10() override;

    // After OK: the load per millimetre, unrounded, and the span as typed.
    QString loadPerLength() const { return m_loadPerLength; }
    QString span() const { return m_span; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitCaptions();
    void Command1_Click();
    void Command2_Click();

    std::unique_ptr<Ui::Form10> m_ui;
    QString m_loadPerLength;
    QString m_span;
};
