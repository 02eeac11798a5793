// Passwords and user levels.
#include "app/passwords.h"

#include "runtime/error.h"
#include "runtime/text.h"
#include "store/users.h"

#include <sodium.h>

#include <array>

namespace {

// Checks, scrambles, hashes and compares passwords, and looks up whether a user is senior. The two
// rows define the digit swap: a digit is replaced by the one at the same position in the other
// row. Each row must hold all ten digits once, or decrypting would not undo encrypting.
constexpr QStringView plain_row = u"0123456789";
constexpr QStringView scramble_row = u"5739108264";

QString swap_digits(const QString& text, QStringView from, QStringView to) {
    QString swapped;
    for (const QChar character : text) {
        // With the plain row first, 12 becomes 73, and swapping the rows turns 73 back into 12. A
        // character that is not in the first row is dropped.
        if (const qsizetype at = from.indexOf(character); at >= 0)
            swapped += to[at];
    }
    return swapped;
}

void start_sodium() {
    // sodium_init may be called again after it has succeeded; it then returns 1, so only a
    // negative result is a failure.
    if (sodium_init() < 0)
        throw DatabaseError("无法初始化密码保护");
}

} // namespace

bool f_check_pass(const QString& pass) {
    return all_digits(pass);
}

bool is_password(const QString& text) {
    return !text.isEmpty() && text.size() <= longest_password && f_check_pass(text);
}

QString f_encrypt_pass(const QString& passwd) {
    return swap_digits(passwd, plain_row, scramble_row);
}

QString f_decrypt_pass(const QString& passwd) {
    return swap_digits(passwd, scramble_row, plain_row);
}

QString hash_password(const QString& password) {
    start_sodium();
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(
            hash.data(), bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw DatabaseError("内存不足，无法保护密码");
    // The hash is text that ends in a null character, within the crypto_pwhash_STRBYTES bytes of
    // the array.
    return hash.data();
}

bool password_matches(const QString& password, const QString& upass) {
    // The stored value shows its own form: a hash begins with a dollar sign, so a value of 1 to 20
    // digits can only be a swapped password.
    if (is_password(upass))
        return f_encrypt_pass(password) == upass;
    start_sodium();
    const QByteArray bytes = password.toUtf8();
    // The salt and the cost settings are read from the stored hash itself, so hashes made with
    // other settings still verify.
    return crypto_pwhash_str_verify(qUtf8Printable(upass), bytes.constData(), bytes.size()) == 0;
}

bool f_check_userlevel(Transaction& sqlca, const QString& uname) {
    const auto user = store::find_user(sqlca, uname);
    return user && user->ulevel == senior_level;
}
