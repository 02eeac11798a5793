// Registers the driver, the data source and the program itself.
#include "app/registration.h"

#include "runtime/error.h"
#include "runtime/files.h"

namespace {

// Builds the registry values that describe the driver, the data source and the program, all with
// paths in the given directory. f_set_registry fills a Registry in memory, tries to save it to
// registry.ini, and returns it either way. The program's start takes the database file from the
// returned values, so connecting does not depend on the save. Since the values are built anew at
// each start, they follow the program when its directory moves.
const QString drivers_key = R"(HKEY_LOCAL_MACHINE\Software\ODBC\ODBCINST.INI)";
const QString machine_data_sources_key = R"(HKEY_LOCAL_MACHINE\Software\ODBC\ODBC.INI)";
const QString app_paths_key =
    R"(HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\App Paths\Tobrelin.exe)";

const QString source = "Sybase SQL Anywhere 5.0";
const QString driver_file = "wod50t.dll";

void register_driver(Registry& registry, const QString& directory) {
    const QString driver = path_in(directory, driver_file);
    const QString translator = path_in(directory, "wtr50t.dll");
    const QString translator_name = source + " Translator";

    // The names entered in these two lists are also the names of the keys that hold the details,
    // so both are built from the same strings.
    registry.set(drivers_key + "\\ODBC Drivers", source, "Installed");
    registry.set(drivers_key + "\\ODBC Translators", translator_name, "Installed");
    registry.set(drivers_key + "\\" + source, "Driver", driver);
    registry.set(drivers_key + "\\" + source, "Setup", driver);
    registry.set(drivers_key + "\\" + translator_name, "Driver", driver);
    registry.set(drivers_key + "\\" + translator_name, "Setup", translator);
    registry.set(drivers_key + "\\" + translator_name, "Translator", translator);
}

void register_data_source(Registry& registry, const QString& root, const QString& directory) {
    // The value is the driver's name, which leads from the data source to the driver's own key.
    registry.set(root + "\\ODBC Data Sources", "TobrelinODBC", source);

    // The root is a parameter because the same entries are written twice, once for the user and
    // once for the machine.
    const QString key = root + "\\TobrelinODBC";
    registry.set(key, "AutoStop", "yes");
    registry.set(key, "DatabaseFile", path_in(directory, "Tobrelin.db"));
    registry.set(key, "DatabaseName", "Tobrelin");
    registry.set(key, "Description", "Tobrelin ODBC");
    registry.set(key, "Driver", path_in(directory, driver_file));
    registry.set(key, "UID", "DBA");
    registry.set(key, "Start", path_in(directory, "dbeng50.exe") + " -d -q -c1024");
}

} // namespace

Registry f_set_registry(const QString& currentdirectory) {
    Registry registry;
    register_driver(registry, currentdirectory);
    register_data_source(registry, user_data_sources_key, currentdirectory);
    registry.set(app_paths_key, "Default", path_in(currentdirectory, "Tobrelin.exe"));
    registry.set(app_paths_key, "Path", currentdirectory);
    register_data_source(registry, machine_data_sources_key, currentdirectory);

    try {
        // A FileError is dropped here, so a directory that can't be written to does not stop the
        // start.
        registry.save(path_in(currentdirectory, "registry.ini"));
    } catch (const FileError&) {
        // Nothing is lost: this run has the values, and the next start writes them anew.
    }
    return registry;
}
