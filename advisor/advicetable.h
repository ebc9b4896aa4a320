// The between-turn values and left bonus chances of every sheet: read from the file the build
// makes, or solved in the program.
#pragma once

#include "sheetstate.h"

#include <QString>

#include <memory>
#include <vector>

class AdviceTable
{
public:
    // The table in `fileName`, read whole into memory and checked there, so that whatever
    // becomes of the file afterwards, the table keeps the values that passed. Null when the
    // file is missing, not a regular file, unreadable, of the wrong size or kind, damaged
    // (a value that is not a finite number included) or solved for other rules; `whyNot`
    // then says which.
    static std::unique_ptr<AdviceTable> load(const QString &fileName,
                                             AdviceRules rules = AdviceRules::WithBonusRow,
                                             QString *whyNot = nullptr);
    AdviceTable(AdviceRules rules, std::vector<double> values, std::vector<double> bonusChances);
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
    const double *values() const { return m_values.data(); }
    const double *bonusChances() const { return m_values.data() + SheetLayout::Values; }

private:
    // The values and bonus chances in one block, as the file holds them.
    AdviceTable(AdviceRules rules, std::vector<double> valuesThenChances);

    AdviceRules m_rules;
    // Values, then bonus chances.
    std::vector<double> m_values;
};
