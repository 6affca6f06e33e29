#pragma once

#include <QString>

#include <array>
#include <utility>

// What the designer types for the title block and the running header and footer.
struct TitleBlock {
    QString subject; // 件名
    QString memberMark; // 部材符号
    QString use; // 用途
    QString designer; // 設計者
    QString checker; // 照査者
    QString approver; // 承認者
    QString date; // 作成日

    friend bool operator==(const TitleBlock &, const TitleBlock &) = default;
};

// Each field with its caption, as the dialog and the sheet name it through ChoiceLabel, and its
// key in a beam file (the keys are the file's format, never translated).
struct TitleBlockField {
    QString caption;
    QString key;
    QString TitleBlock::*member;
};
inline const std::array<TitleBlockField, 7> TitleBlockFields {{
    {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "件名")), QStringLiteral("subject"),
        &TitleBlock::subject},
    {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "部材符号")), QStringLiteral("memberMark"),
        &TitleBlock::memberMark},
    {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "用途")), QStringLiteral("use"), &TitleBlock::use},
    {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "設計者")), QStringLiteral("designer"),
        &TitleBlock::designer},
    {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "照査者")), QStringLiteral("checker"),
        &TitleBlock::checker},
    {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "承認者")), QStringLiteral("approver"),
        &TitleBlock::approver},
    {QStringLiteral(QT_TRANSLATE_NOOP("Choices", "作成日")), QStringLiteral("date"),
        &TitleBlock::date},
}};
