// The table of stored values: the sound cues, the statistics, the windows' places and the high-score table.
#include "storedvalues.h"

#include "endofgame.h"
#include "settings.h"
#include "soundcues.h"

#include <array>
#include <utility>

namespace {

using Getter = std::function<QVariant(const Settings &)>;
using Setter = std::function<void(Settings &, const QVariant &)>;

// The seven running statistics, by the names they are stored under.
const std::array<std::pair<const char *, qint32 TConfigRec::*>, 7> Statistics{{
    {"GamesPlayed", &TConfigRec::GamesPlayed},
    {"TotalScore", &TConfigRec::TotalScore},
    {"TotalQuorbel", &TConfigRec::TotalQuorbel},
    {"HighestLeftTotal", &TConfigRec::HighestLeftTotal},
    {"HighestRightTotal", &TConfigRec::HighestRightTotal},
    {"HighestBonusQuorbel", &TConfigRec::HighestBonusQuorbel},
    {"OneRollQuorbels", &TConfigRec::OneRollQuorbels},
}};

// Fills in what every value needs. The rest keeps the defaults of StoredValue: the full qint32
// range, and a missing value spoils its group. Callers that want otherwise change the returned
// value before adding it to the table.
StoredValue declare(StoredGroup group, const char *key, const QString &name, StoredType type,
                    const QVariant &defaultValue, Getter get, Setter set)
{
    StoredValue value;
    value.group = group;
    value.key = key;
    value.name = name;
    value.type = type;
    value.defaultValue = defaultValue;
    value.get = std::move(get);
    value.set = std::move(set);
    return value;
}

// A place is two values, x then y; either one missing or null leaves no place. `place` finds it
// in the settings, const or not.
template<typename Place>
void declarePlace(std::vector<StoredValue> &values, StoredGroup group, const char *x, const char *y,
                  WhenMissing whenMissing, Place place)
{
    // x has to be set before y, which is why it is added to the table first: its setter makes the
    // point with y at 0 and the setter of y completes it. Stored values 40 and 60 give (40, 0),
    // then (40, 60).
    StoredValue xValue = declare(
        group, MainKeyPath, QLatin1String(x), StoredType::Integer, QVariant(),
        [place](const Settings &s) {
            const std::optional<QPoint> &at = place(s);
            // With no place both getters yield null, so neither half is written.
            return at ? QVariant(at->x()) : QVariant();
        },
        [place](Settings &s, const QVariant &v) {
            std::optional<QPoint> &at = place(s);
            at = v.isNull() ? std::nullopt : std::optional<QPoint>(QPoint(v.toInt(), 0));
        });
    StoredValue yValue = declare(
        group, MainKeyPath, QLatin1String(y), StoredType::Integer, QVariant(),
        [place](const Settings &s) {
            const std::optional<QPoint> &at = place(s);
            return at ? QVariant(at->y()) : QVariant();
        },
        [place](Settings &s, const QVariant &v) {
            std::optional<QPoint> &at = place(s);
            // A null y also drops the point that x has just made, so no half place with y at 0
            // remains. When x was null there is no point, and y is ignored.
            if (v.isNull())
                at.reset();
            else if (at)
                at->setY(v.toInt());
        });
    xValue.whenMissing = yValue.whenMissing = whenMissing;
    values.push_back(std::move(xValue));
    values.push_back(std::move(yValue));
}

// Positions count from 1, so position 3 is index 2. The list is grown to its full length first, so
// the setters of the rows work in any order and on an empty list; rows not yet set hold default
// contents. The reference is good only until the list is next resized.
HighScoreRow &rowOf(Settings &settings, int position)
{
    HighScoreList &rows = settings.Config.HighScores;
    if (rows.size() < HighScoreRows)
        rows.resize(HighScoreRows);
    return rows[position - 1];
}

// Builds the table in the order its values are read and written, so moving a declaration also
// moves its turn within its group.
std::vector<StoredValue> declareAll()
{
    std::vector<StoredValue> values;
    for (const CueDeclaration &cue : SoundCues) {
        // The lambdas copy the member pointer out of cue rather than refer to the loop variable,
        // since they outlive the loop.
        values.push_back(declare(
            StoredGroup::Cues, MainKeyPath, QLatin1String(cue.switchValue), StoredType::Boolean, true,
            [on = cue.on](const Settings &s) { return QVariant(s.Config.*on); },
            [on = cue.on](Settings &s, const QVariant &v) { s.Config.*on = v.toBool(); }));
        StoredValue file = declare(
            StoredGroup::Cues, MainKeyPath, QLatin1String(cue.fileValue), StoredType::String,
            QLatin1String(cue.defaultFile), [file = cue.file](const Settings &s) { return QVariant(s.Config.*file); },
            [file = cue.file](Settings &s, const QVariant &v) { s.Config.*file = v.toString(); });
        file.defaultInProgramFolder = true;
        // A missing file name leaves the rest of the cues standing, while a missing switch,
        // declared above without this, makes the whole group fall back.
        file.whenMissing = WhenMissing::ReadsEmpty;
        values.push_back(std::move(file));
    }
    for (const auto &statistic : Statistics) {
        values.push_back(declare(
            StoredGroup::Statistics, MainKeyPath, QLatin1String(statistic.first), StoredType::Integer, 0,
            [member = statistic.second](const Settings &s) { return QVariant(s.Config.*member); },
            [member = statistic.second](Settings &s, const QVariant &v) { s.Config.*member = v.toInt(); }));
    }
    // The lambda returns a reference, so the setters change the settings themselves and not a
    // copy; auto makes that reference const when a getter passes const settings.
    declarePlace(values, StoredGroup::WindowPlace, "XPos", "YPos", WhenMissing::SpoilsGroup,
                 [](auto &s) -> auto & { return s.windowPlace; });

    // The advisor's values are of its own, so nothing the game stored before changes meaning.
    StoredValue open = declare(
        StoredGroup::AdvisorWindow, MainKeyPath, QStringLiteral("AdvisorOpen"), StoredType::Boolean, false,
        [](const Settings &s) { return QVariant(s.advisor.open); },
        [](Settings &s, const QVariant &v) { s.advisor.open = v.toBool(); });
    // Each advisor value stands alone: a store that lacks AdvisorOpen still gives the window's
    // place and AdvisorShowAll.
    open.whenMissing = WhenMissing::TakesDefault;
    values.push_back(std::move(open));
    declarePlace(values, StoredGroup::AdvisorWindow, "AdvisorXPos", "AdvisorYPos", WhenMissing::TakesDefault,
                 [](auto &s) -> auto & { return s.advisor.place; });
    StoredValue showAll = declare(
        StoredGroup::AdvisorWindow, MainKeyPath, QStringLiteral("AdvisorShowAll"), StoredType::Boolean, false,
        [](const Settings &s) { return QVariant(s.advisor.showAll); },
        [](Settings &s, const QVariant &v) { s.advisor.showAll = v.toBool(); });
    showAll.whenMissing = WhenMissing::TakesDefault;
    values.push_back(std::move(showAll));
    // Marks the values added so far, so an advisor value has to be declared above this loop. The
    // high scores added below keep gameOwn false, as they should by the same test.
    for (StoredValue &value : values)
        value.gameOwn = value.group == StoredGroup::AdvisorWindow;

    // Read below with at(position - 1) up to HighScoreRows, so DefaultHighScores() must give at
    // least that many rows.
    const HighScoreList defaults = DefaultHighScores();
    for (int position = 1; position <= HighScoreRows; ++position) {
        values.push_back(declare(
            StoredGroup::HighScores, ScoresKeyPath, QStringLiteral("HighScore%1Name").arg(position),
            StoredType::String, defaults.at(position - 1).name,
            [position](const Settings &s) {
                // A row beyond the end of the list yields null and is not written: with three rows
                // in the settings, positions 4 and 5 store neither name nor score.
                return position <= s.Config.HighScores.size() ? QVariant(s.Config.HighScores.at(position - 1).name)
                                                               : QVariant();
            },
            [position](Settings &s, const QVariant &v) { rowOf(s, position).name = v.toString(); }));
        values.push_back(declare(
            StoredGroup::HighScores, ScoresKeyPath, QStringLiteral("HighScore%1").arg(position),
            StoredType::Integer, defaults.at(position - 1).score,
            [position](const Settings &s) {
                return position <= s.Config.HighScores.size() ? QVariant(s.Config.HighScores.at(position - 1).score)
                                                               : QVariant();
            },
            [position](Settings &s, const QVariant &v) { rowOf(s, position).score = v.toInt(); }));
    }
    return values;
}

} // namespace

const std::vector<StoredValue> &StoredValues()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference; the language makes this first call safe from several threads.
    static const std::vector<StoredValue> values = declareAll();
    return values;
}

HighScoreList DefaultHighScores()
{
    // Best score first, since a row's index fixes its position: index 0 becomes HighScore1Name and
    // HighScore1, with 300 points.
    return {{QStringLiteral("Pirrik"), 300},
            {QStringLiteral("Wenrith"), 275},
            {QStringLiteral("Corvane"), 250},
            {QStringLiteral("Ombrin"), 225},
            {QStringLiteral("Sorelline"), 200}};
}
