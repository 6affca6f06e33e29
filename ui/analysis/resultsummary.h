#pragma once

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

struct BeamAnalysis;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;

// The analysis at a glance, at the top of the analysis window: the verdict and the governing
// ratio, every support's reaction, every span's and overhang's largest deflection, Vmax and Mmax,
// in the units in use. It keeps what it shows as numbers, so that other units show them again
// without the beam being solved anew.
class ResultSummary : public QWidget {
    Q_OBJECT

public:
    explicit ResultSummary(QWidget *parent = nullptr);

    void showResults(const BeamAnalysis &analysis);
    // Every value, one line each as a spreadsheet takes it: name, value and unit by tabs.
    QString valuesText() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Support {
        double x = 0;
        double force = 0;
        double moment = 0;
    };
    struct Stretch {
        QString name; // the check's, "第1スパン"
        double deflection = 0; // mm, down positive
        double length = 0;
        std::optional<double> ratio; // |δ|/l as the check has it; nothing: δ over the length
    };
    struct Values {
        bool solved = false;
        qint16 digits = 0;
        QString verdict;
        std::optional<double> ratio; // the governing combination's largest
        QString governing; // its row, and its combination where there are several
        double shear = 0;
        double moment = 0;
        std::vector<Support> supports;
        std::vector<Stretch> stretches;
    };

    void relabel();
    void fill();
    QString ratioText(const Stretch &stretch) const; // "1/2531"; empty for no deflection
    QString deflectionText(const Stretch &stretch) const; // "δ = 1.185 mm (1/2531)"

    Values m_values;
    QGroupBox *m_checkFrame = nullptr;
    QGroupBox *m_largestFrame = nullptr;
    QGroupBox *m_reactionFrame = nullptr;
    QGroupBox *m_deflectionFrame = nullptr;
    QLabel *m_verdictName = nullptr;
    QLabel *m_ratioName = nullptr;
    QLabel *m_shearName = nullptr;
    QLabel *m_momentName = nullptr;
    QLabel *m_shearUnit = nullptr;
    QLabel *m_momentUnit = nullptr;
    QLineEdit *m_verdict = nullptr;
    QLineEdit *m_ratio = nullptr;
    QLineEdit *m_governing = nullptr;
    QLineEdit *m_shear = nullptr;
    QLineEdit *m_moment = nullptr;
    QTableWidget *m_reactions = nullptr; // a column per support: R and M
    QTableWidget *m_deflections = nullptr; // a column per span and overhang
};
