// What the store's statements have in common.
#include "store/sql.h"

#include "runtime/error.h"

#include <limits>

namespace store {
namespace {

// Lets one statement serve both directions, and holds the id step and the missing-record check
// that the store's tables share. `sql_for` swaps each placeholder for its inbound or outbound
// name; text in braces that isn't in the list below stays as it is, so a new placeholder needs a
// row there.
struct TwinName {
    const char* placeholder;
    const char* inbound;
    const char* outbound;
};

// clang-format off
constexpr TwinName twin_names[] = {
    {"{orders}",        "goodsin",     "goodsout"},
    {"{id}",            "giid",        "goid"},
    {"{date}",          "gidate",      "godate"},
    {"{party}",         "giinputer",   "gooutputer"},
    {"{sum}",           "gisum",       "gosum"},
    {"{user}",          "giuser",      "gouser"},
    {"{remark}",        "gibak",       "gobak"},

    {"{lines}",         "goodsininfo", "goodsoutinfo"},
    {"{type}",          "gitype",      "gotype"},
    {"{quantity}",      "ginum",       "gonum"},
    {"{default_price}", "gidprice",    "godprice"},
    {"{price}",         "girprice",    "gorprice"},
    {"{amount}",        "giamount",    "goamount"},

    {"{parties}",       "inputer",     "outputer"},
    {"{p}",             "i",           "o"}, // the letter that begins every column of a party
};
// clang-format on

} // namespace

QString sql_for(Direction direction, QString statement) {
    for (const TwinName& name : twin_names) {
        // The braces belong to the placeholder, so {p} doesn't match inside {party} or {price}.
        // "{p}name" becomes iname or oname.
        statement.replace(
            QLatin1String(name.placeholder),
            QLatin1String(direction == Direction::inbound ? name.inbound : name.outbound));
    }
    return statement;
}

qint32 id_after(Transaction& sqlca, const QString& highest) {
    const qint64 id = sqlca.select(highest).integer(0, 0);
    // Checked in 64 bits before narrowing: 2147483646 still gives 2147483647, but after that the
    // next id wouldn't fit a qint32.
    if (id >= std::numeric_limits<qint32>::max())
        throw DatabaseError("编码已经用完");
    return static_cast<qint32>(id + 1);
}

// Throws instead of returning a result, so a caller can use the record straight after the call.
// What the transaction changed before stays pending until the caller rolls back or commits.
void require_found(bool found) {
    if (!found)
        throw DatabaseError("该记录已不存在");
}

} // namespace store
