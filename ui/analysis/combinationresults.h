#pragma once

#include "core/analysis.h"

#include <QTableView>

class ResultsModel;

// "組合せの結果": every combination as checked, its largest |M| and |V|, its deflection ratio
// where the deflection limits judge it, its bending and shear ratios, the governing one marked.
// Choosing a row asks for that combination to be shown. |M| and |V| are in the units in use.
class CombinationResults : public QTableView {
    Q_OBJECT

public:
    explicit CombinationResults(QWidget *parent = nullptr);
    ~CombinationResults() override;

    // The combinations of the analysis to its digits, the one it shows chosen; none for a beam
    // not solved.
    void showResults(const BeamAnalysis &analysis);
    // Why a value is not shown; empty when all are.
    QString message() const { return m_message; }

signals:
    void chosen(const QString &combination);

protected:
    void changeEvent(QEvent *event) override;

private:
    // What a row shows, kept to show it again in other units or another language.
    struct Figures {
        QString name;
        LoadTerm term;
        double moment; // |M|max, N·mm
        double shear; // |V|max, N
        std::optional<double> deflection, bending, shearRatio;
        bool governing;
    };
    void showTexts();

    ResultsModel *m_model;
    std::vector<Figures> m_figures;
    qint16 m_digits = 0;
    QString m_message;
    bool m_showing = false;
};
