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

// Each field with its caption, as the dialog and the sheet name it.
inline const std::array<std::pair<QString, QString TitleBlock::*>, 7> TitleBlockFields {{
    {QStringLiteral("件名"), &TitleBlock::subject},
    {QStringLiteral("部材符号"), &TitleBlock::memberMark},
    {QStringLiteral("用途"), &TitleBlock::use},
    {QStringLiteral("設計者"), &TitleBlock::designer},
    {QStringLiteral("照査者"), &TitleBlock::checker},
    {QStringLiteral("承認者"), &TitleBlock::approver},
    {QStringLiteral("作成日"), &TitleBlock::date},
}};
