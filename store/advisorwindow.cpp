// Where the advisor window was and whether it was open, kept beside the game's own settings.
#include "advisorwindow.h"

#include "registry.h"
#include "settings.h"

namespace {
// Values of their own, so that nothing the game stored before changes meaning.
const QString OpenValue = QStringLiteral("AdvisorOpen");
const QString XValue = QStringLiteral("AdvisorXPos");
const QString YValue = QStringLiteral("AdvisorYPos");
const QString ShowAllValue = QStringLiteral("AdvisorShowAll");
} // namespace

AdvisorWindowState LoadAdvisorWindow(TRegistry &registry)
{
    AdvisorWindowState state;
    if (!registry.OpenKey(MainKeyPath, false))
        return state;
    try {
        state.open = registry.ValueExists(OpenValue) && registry.ReadBool(OpenValue);
        if (registry.ValueExists(XValue) && registry.ValueExists(YValue))
            state.place = QPoint(registry.ReadInteger(XValue), registry.ReadInteger(YValue));
    } catch (const ERegistryException &) {
        state = {};
    }
    registry.CloseKey();
    return state;
}

void SaveAdvisorWindow(const AdvisorWindowState &state)
{
    try {
        TRegistry registry;
        if (!registry.OpenKey(MainKeyPath, true))
            return;
        registry.BeginTransaction();
        registry.WriteBool(OpenValue, state.open);
        if (state.place) {
            registry.WriteInteger(XValue, state.place->x());
            registry.WriteInteger(YValue, state.place->y());
        }
        registry.CommitTransaction();
        registry.CloseKey();
    } catch (const ERegistryException &) {
        // Like the main window's place: a store that refuses it costs the player nothing.
    }
}

bool LoadAdvisorShowAll()
{
    try {
        TRegistry registry;
        if (!registry.OpenKey(MainKeyPath, false))
            return false;
        const bool showAll = registry.ValueExists(ShowAllValue) && registry.ReadBool(ShowAllValue);
        registry.CloseKey();
        return showAll;
    } catch (const ERegistryException &) {
        return false;
    }
}

void SaveAdvisorShowAll(bool showAll)
{
    try {
        TRegistry registry;
        if (!registry.OpenKey(MainKeyPath, true))
            return;
        registry.WriteBool(ShowAllValue, showAll);
        registry.CloseKey();
    } catch (const ERegistryException &) {
        // A list toggle is a convenience: a store that refuses it costs the player nothing.
    }
}
