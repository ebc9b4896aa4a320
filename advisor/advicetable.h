// The between-turn values of every sheet: read from the file the build makes, or solved in
// the program.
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
    AdviceTable(AdviceRules rules, std::vector<double> values);
    AdviceTable(const AdviceTable &) = delete;
    AdviceTable &operator=(const AdviceTable &) = delete;

    // Writes the table as load() reads it, in one piece: the file is complete or untouched.
    bool save(const QString &fileName, QString *whyNot = nullptr) const;

    AdviceRules rules() const { return m_rules; }
    // Expected points still to come from the start of a turn on the sheet, under best play.
    double valueBetweenTurns(const AdvisorSheet &sheet) const;
    // Every value, laid out as SheetLayout says.
    const double *values() const { return m_values.data(); }

private:
    AdviceRules m_rules;
    std::vector<double> m_values;
};
