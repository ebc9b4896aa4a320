// The between-turn values and left bonus chances of every sheet: mapped from the file the
// build makes, or held in memory when solved in the program.
#pragma once

#include "sheetstate.h"

#include <QString>

#include <memory>
#include <vector>

class QFile;

class AdviceTable
{
public:
    // The table in `fileName`, mapped so that only the pages read take memory. Null when the
    // file is missing, unreadable, of the wrong size or kind, or solved for other rules;
    // `whyNot` then says which.
    static std::unique_ptr<AdviceTable> load(const QString &fileName,
                                             AdviceRules rules = AdviceRules::WithBonusRow,
                                             QString *whyNot = nullptr);
    AdviceTable(AdviceRules rules, std::vector<double> values, std::vector<double> bonusChances);
    ~AdviceTable();
    AdviceTable(const AdviceTable &) = delete;
    AdviceTable &operator=(const AdviceTable &) = delete;

    // Writes the table as load() reads it, in one piece: the file is complete or untouched.
    bool save(const QString &fileName, QString *whyNot = nullptr) const;

    AdviceRules rules() const { return m_rules; }
    // Expected points still to come from the start of a turn on the sheet, under best play.
    double valueBetweenTurns(const AdvisorSheet &sheet) const;
    // The chance of reaching the left bonus by the end of the game, under best play.
    double bonusChanceBetweenTurns(const AdvisorSheet &sheet) const;
    // Every value and every bonus chance, laid out as SheetLayout says.
    const double *values() const { return m_values; }
    const double *bonusChances() const { return m_values + SheetLayout::Values; }

private:
    AdviceTable(AdviceRules rules, std::unique_ptr<QFile> file, const double *values);

    AdviceRules m_rules;
    std::unique_ptr<QFile> m_file;
    // Values, then bonus chances.
    std::vector<double> m_solved;
    const double *m_values = nullptr;
};
