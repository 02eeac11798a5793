// Passwords and user levels. A password is 1 to 20 digits, and is stored as a salted hash.
#pragma once

#include "runtime/transaction.h"

#include <QString>

inline constexpr int longest_password = 20;

/// Whether the text holds nothing but the digits 0 to 9; true for the empty text.
bool f_check_pass(const QString& pass);
bool is_password(const QString& text);

/// A fixed swap of digits, which hides a password from a glance and from nothing else. It is the
/// form of the default-password setting, and of `upass` values that are not hashes.
QString f_encrypt_pass(const QString& passwd);
QString f_decrypt_pass(const QString& passwd);

/// What to store in `upass`: an Argon2id hash with a salt of its own.
QString hash_password(const QString& password);
bool password_matches(const QString& password, const QString& upass);

/// Whether a user of that name exists and is a senior user.
bool f_check_userlevel(Transaction& sqlca, const QString& uname);
