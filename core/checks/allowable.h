#pragma once

#include <QString>

#include <array>

// The allowable stresses of steel from its 基準強度 F (平成12年建設省告示第2464号), N/mm².

// E that the allowable stresses of steel and their formulas assume (鋼構造設計規準, and
// 平12建告第2464号's companion figures in references: E 205000 N/mm²).
inline constexpr double SteelDesignModulus = 205000;

enum class LoadTerm { Long, Short };

struct LoadTermChoice {
    QString text; // "長期", "短期": the list entry
    QString key; // "long", "short": what a file stores
    LoadTerm term;
};

// Both, long-term first; looked up by key with FindByText, by what a person picked with
// FindByLabel.
const std::array<LoadTermChoice, 2> &LoadTermChoices();

// The short-term allowable stresses are 1.5 times the long-term ones (建築基準法施行令第90条).
double TermFactor(LoadTerm term);

// ft = F/1.5 long-term (建築基準法施行令第90条 表一).
double AllowableTension(double F, LoadTerm term);

// fs = F/(1.5·√3) long-term (建築基準法施行令第90条 表一).
double AllowableShear(double F, LoadTerm term);

// Λ = 1500/√(F/1.5), the limit slenderness of the allowable compressive and bending stresses
// (平成13年国土交通省告示第1024号, 鋼構造設計規準).
double LimitSlenderness(double F);
