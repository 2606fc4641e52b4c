#pragma once

namespace dawnforge {

class Engine;
class Settings;
class PreferenceStore;
class DeviceInfo;
class DataTableManager;
class UrlOpener;
struct NumberCulture;

// Gives the consent and promotion screens, and the HTTP client they share, their services
// and configuration from the settings.
void WireStartUpScreens(Engine& engine, const Settings& settings, PreferenceStore& store,
                        const DeviceInfo& device, const DataTableManager& tables, UrlOpener& opener,
                        NumberCulture* culture);

}  // namespace dawnforge
