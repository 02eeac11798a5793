// The users table.
#include "store/users.h"

namespace store {

QStringList user_names(Transaction& sqlca) {
    return sqlca.select("SELECT DISTINCT uname FROM users").texts(0);
}

std::optional<User> find_user(Transaction& sqlca, const QString& uname) {
    const Rows rows =
        sqlca.select("SELECT upass, ulevel, ubak FROM users WHERE uname = ?", {uname});
    if (rows.empty())
        return std::nullopt;
    // If several rows bear the name, this takes whichever comes back first; the query sets no
    // order.
    return User{uname, rows.text(0, 0), rows.text(0, 1), rows.text(0, 2)};
}

bool any_senior_user(Transaction& sqlca) {
    return !sqlca.select("SELECT 1 FROM users WHERE ulevel = ? LIMIT 1", {senior_level}).empty();
}

void insert_user(Transaction& sqlca, const User& user) {
    // Values go in by position, so their order here must be that of the table's columns.
    sqlca.execute("INSERT INTO users VALUES (?, ?, ?, ?)",
                  {user.uname, user.upass, user.ulevel, user.ubak});
}

bool delete_user(Transaction& sqlca, const QString& uname) {
    return sqlca.execute("DELETE FROM users WHERE uname = ?", {uname}) > 0;
}

void put_default_user(Transaction& sqlca, const QString& upass) {
    const User user{"缺省高级用户", upass, senior_level, "缺省高级用户记录"};
    // The delete goes by name, so it has to come before the insert, or it would take the new row
    // too.
    delete_user(sqlca, user.uname);
    insert_user(sqlca, user);
}

} // namespace store
