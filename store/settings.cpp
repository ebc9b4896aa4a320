// Loading and saving the game's settings in the store, group by group, as the table of stored values declares them.
#include "settings.h"

#include "registry.h"

#include <algorithm>
#include <optional>

namespace {

QVariant defaultOf(const StoredValue &value, const QString &appDir)
{
    return value.defaultInProgramFolder ? QVariant(appDir + value.defaultValue.toString()) : value.defaultValue;
}

// The value as stored, its default where a missing value takes one, or nothing when the value
// spoils its group.
std::optional<QVariant> readValue(TRegistry &registry, const StoredValue &value, const QString &appDir)
{
    const auto missing = [&]() -> std::optional<QVariant> {
        if (value.whenMissing == WhenMissing::TakesDefault)
            return defaultOf(value, appDir);
        return std::nullopt;
    };
    try {
        switch (value.type) {
        case StoredType::Boolean:
        case StoredType::Integer: {
            // A missing number throws like one of the wrong type; only then is it worth asking which.
            qint32 number = 0;
            try {
                number = registry.ReadInteger(value.name);
            } catch (const ERegistryException &) {
                if (registry.ValueExists(value.name))
                    return std::nullopt;
                return missing();
            }
            if (value.type == StoredType::Boolean)
                return QVariant(number != 0);
            if (number < value.minimum || number > value.maximum)
                return std::nullopt;
            return QVariant(number);
        }
        case StoredType::String:
            if (value.whenMissing != WhenMissing::ReadsEmpty && !registry.ValueExists(value.name))
                return missing();
            return QVariant(registry.ReadString(value.name));
        }
    } catch (const ERegistryException &) {
    }
    return std::nullopt;
}

bool isIn(const StoredValue &value, StoredGroup group)
{
    return value.group == group;
}

// Every group declares values, and all of a group's values live under one key.
const StoredValue &firstOf(StoredGroup group)
{
    return *std::ranges::find_if(StoredValues(), [group](const StoredValue &value) { return isIn(value, group); });
}

const char *keyOf(StoredGroup group)
{
    return firstOf(group).key;
}

bool openGroupKey(StoredGroup group, TRegistry &registry)
{
    return registry.OpenKey(QString::fromLatin1(keyOf(group)), true,
                            firstOf(group).gameOwn ? KeyHome::Game : KeyHome::System);
}

void takeDefaults(StoredGroup group, Settings &settings, const QString &appDir)
{
    for (const StoredValue &value : StoredValues()) {
        if (isIn(value, group))
            value.set(settings, defaultOf(value, appDir));
    }
}

} // namespace

bool LoadGroup(StoredGroup group, Settings &settings, const QString &appDir, TRegistry &registry)
{
    if (!openGroupKey(group, registry)) {
        // The scores dialog and the end of a game read five rows by position.
        if (group == StoredGroup::HighScores)
            takeDefaults(group, settings, appDir);
        return false;
    }
    // Read into a copy, so the settings change all at once or not at all.
    Settings read = settings;
    bool whole = true;
    for (const StoredValue &value : StoredValues()) {
        if (!isIn(value, group))
            continue;
        const std::optional<QVariant> stored = readValue(registry, value, appDir);
        if (!stored) {
            whole = false;
            break;
        }
        value.set(read, *stored);
    }
    registry.CloseKey();
    if (whole)
        settings = read;
    else
        takeDefaults(group, settings, appDir);
    return true;
}

void LoadSettings(Settings &settings, const QString &appDir, TRegistry &registry)
{
    for (StoredGroup group : {StoredGroup::HighScores, StoredGroup::Cues, StoredGroup::Statistics,
                              StoredGroup::WindowPlace, StoredGroup::AdvisorWindow})
        LoadGroup(group, settings, appDir, registry);
}

void WriteGroup(StoredGroup group, const Settings &settings, TRegistry &registry)
{
    const QString key = QString::fromLatin1(keyOf(group));
    // The old table goes whole, so no row of it outlives the new one.
    if (group == StoredGroup::HighScores)
        registry.DeleteKey(key);
    if (!openGroupKey(group, registry))
        throw ERegistryException(StoreReason::Failed, QStringLiteral("The key %1 cannot be opened").arg(key));
    for (const StoredValue &value : StoredValues()) {
        if (!isIn(value, group))
            continue;
        const QVariant data = value.get(settings);
        if (data.isNull())
            continue;
        switch (value.type) {
        case StoredType::Boolean:
            registry.WriteBool(value.name, data.toBool());
            break;
        case StoredType::Integer:
            registry.WriteInteger(value.name, data.toInt());
            break;
        case StoredType::String:
            registry.WriteString(value.name, data.toString());
            break;
        }
    }
    registry.CloseKey();
}

void SaveGroup(StoredGroup group, const Settings &settings, TRegistry &registry)
{
    registry.BeginTransaction();
    try {
        WriteGroup(group, settings, registry);
        registry.CommitTransaction();
    } catch (const ERegistryException &) {
        // The store object outlives this save: the next one starts clean.
        registry.RollbackTransaction();
        throw;
    }
}

void SaveWindowPosition(QPoint topLeft, TRegistry &registry)
{
    try {
        registry.BeginTransaction();
    } catch (const ERegistryException &) {
        return;
    }
    if (!registry.OpenKey(QString::fromLatin1(MainKeyPath), true)) {
        registry.RollbackTransaction();
        return;
    }
    Settings settings;
    settings.windowPlace = topLeft;
    try {
        WriteGroup(StoredGroup::WindowPlace, settings, registry);
        registry.CommitTransaction();
    } catch (const ERegistryException &) {
        registry.RollbackTransaction();
        throw;
    }
}

void SaveAdvisorWindow(const AdvisorWindowState &state, TRegistry &registry)
{
    Settings settings;
    settings.advisor = state;
    SaveGroup(StoredGroup::AdvisorWindow, settings, registry);
}
