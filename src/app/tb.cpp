// The application object.
#include "app/tb.h"

#include "app/guarded.h"
#include "app/log_export.h"
#include "app/passwords.h"
#include "app/registration.h"
#include "app/settings.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "store/logs.h"
#include "store/schema.h"
#include "store/users.h"

#include <utility>

tb::tb(QString directory) : currentdirectory(std::move(directory)) {}

bool tb::start() {
    const Registry registry = f_set_registry(currentdirectory);
    const QString connection_string =
        "DSN=TobrelinODBC;UID=DBA;PWD=" + qEnvironmentVariable("TOBRELIN_DB_PASSWORD");
    const bool connected = guarded_connect(nullptr, [&] {
        sqlca.connect(registry.database_file(connection_string));
        store::verify_schema(sqlca);
        // Finishes or drops a file change that the program's last run left halfway. Reading has
        // rolled back any commit that it cut short, so a change whose log row is stored is done.
        // Only the files that the program replaces that way are looked at.
        const auto is_staged_here = [](const QString& name) {
            return name == settings_file_name || is_export_name(name);
        };
        settle_staged_files(currentdirectory, is_staged_here,
                            [this](qint64 row) { return store::log_row_content(sqlca, row); });
    });
    if (!connected)
        return false;

    bool has_senior = false;
    if (guarded_read(nullptr, [&] { has_senior = store::any_senior_user(sqlca); }) && !has_senior)
        guarded_change(nullptr, *this, unlogged, [this] { insert_default_user(); });
    return true;
}

void tb::shut_down() {
    guarded_commit(nullptr, *this);
    sqlca.disconnect();
}

void tb::insert_default_user() {
    QString scrambled = qEnvironmentVariable("TOBRELIN_DEFAULT_PASSWORD");
    if (scrambled.isEmpty())
        scrambled = "7391";
    // A senior user whom no password fits would lock everyone out for good.
    if (!is_password(scrambled))
        throw DatabaseError("TOBRELIN_DEFAULT_PASSWORD 应为1至20位数字");
    store::put_default_user(sqlca, hash_password(f_decrypt_pass(scrambled)));
}
