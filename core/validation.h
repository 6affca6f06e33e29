#pragma once

#include <QString>

// The messages a calculation gives when its inputs cannot produce a result.
namespace Messages {

inline const QString LoadCase = QStringLiteral("荷重の種類を選択して下さい。");
inline const QString Load = QStringLiteral("荷重に半角数値を入力して下さい。");
inline const QString Span = QStringLiteral("スパンに0より大きい半角数値を入力して下さい。");
inline const QString Modulus = QStringLiteral("縦弾性係数に0より大きい半角数値を入力して下さい。");
inline const QString SectionI = QStringLiteral(
    "断面二次モーメントが設定されていません。「条件入力」で断面を設定して下さい。");
inline const QString SelfWeight = QStringLiteral("自重に半角数値を入力して下さい。");
inline const QString EndCondition = QStringLiteral("末端条件を選択して下さい。");
inline const QString SectionArea
    = QStringLiteral("断面積が設定されていません。「条件入力」で断面の形状を設定して下さい。");
inline const QString OutOfRange
    = QStringLiteral("計算結果が数値の範囲を超えました。入力値を確かめて下さい。");

} // namespace Messages
