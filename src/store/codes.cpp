// The seven code tables.
#include "store/codes.h"

#include <algorithm>

namespace store {
namespace {

// Serves all code lists with one set of SQL templates, filled in from a table that has a row for
// each kind. The public functions pass a template to `sql_for`, which looks the kind up and puts
// in the table names and the column name; the codes themselves are bound as parameters. Nothing
// here commits, so changes last only once the caller does.
struct CodeTable {
    CodeKind kind;
    const char* table;
    const char* referrer; // the table that stores these codes
    const char* column;   // has the same name in both
    const char* seeds;
};

// clang-format off
constexpr CodeTable code_tables[] = {
    {CodeKind::goods_type,    "goodstype",    "goods",        "gtype",  "家电 服装 食品 玩具"},
    {CodeKind::goods_unit,    "goodsunit",    "goods",        "gunit",  "个 箱 部 台 件 桶 本 瓶"},
    {CodeKind::store_place,   "goodsstore",   "goods",        "gstore", "单位仓库"},
    {CodeKind::supplier_type, "inputertype",  "inputer",      "itype",  "生产商 批发商 经销商 零售商"},
    {CodeKind::receiver_type, "outputertype", "outputer",     "otype",  "生产商 批发商 经销商 零售商 一般顾客"},
    {CodeKind::inbound_type,  "goodsintype",  "goodsininfo",  "gitype", "购买 赠送"},
    {CodeKind::outbound_type, "goodsouttype", "goodsoutinfo", "gotype", "购买 赠送"},
};
// clang-format on

const CodeTable& table_of(CodeKind kind) {
    // The result is dereferenced unchecked, so a new CodeKind needs its row in `code_tables`
    // before it is used.
    return *std::ranges::find(code_tables, kind, &CodeTable::kind);
}

QString sql_for(CodeKind kind, QString statement) {
    const CodeTable& names = table_of(kind);
    // For goods_unit, "SELECT {code} FROM {codes}" becomes "SELECT gunit FROM goodsunit".
    return statement.replace("{codes}", names.table)
        .replace("{referrer}", names.referrer)
        .replace("{code}", names.column);
}

} // namespace

QStringList codes(Transaction& sqlca, CodeKind kind) {
    return sqlca.select(sql_for(kind, "SELECT {code} FROM {codes} ORDER BY rowid")).texts(0);
}

bool code_in_use(Transaction& sqlca, CodeKind kind, const QString& code) {
    const QString sql = sql_for(kind, "SELECT 1 FROM {referrer} WHERE {code} = ? LIMIT 1");
    return !sqlca.select(sql, {code}).empty();
}

void insert_code(Transaction& sqlca, CodeKind kind, const QString& code) {
    sqlca.execute(sql_for(kind, "INSERT INTO {codes} VALUES (?)"), {code});
}

void delete_code(Transaction& sqlca, CodeKind kind, const QString& code) {
    sqlca.execute(sql_for(kind, "DELETE FROM {codes} WHERE {code} = ?"), {code});
}

void rename_code(Transaction& sqlca, CodeKind kind, const QString& from, const QString& to) {
    // The referring rows are found by the old text, since they hold the code itself and not a key
    // to it.
    sqlca.execute(sql_for(kind, "UPDATE {referrer} SET {code} = ? WHERE {code} = ?"), {to, from});
    delete_code(sqlca, kind, from);
    // The delete has to come first: if `from` and `to` were equal, it would take the new row away
    // too. The new row gets the highest rowid, so a renamed code moves to the end of the list.
    insert_code(sqlca, kind, to);
}

void insert_seed_codes(Transaction& sqlca, CodeKind kind) {
    // A space separates two codes, so no seed can contain one. The order in the text becomes the
    // order in which `codes` lists them.
    for (const QString& code : QString(table_of(kind).seeds).split(u' '))
        insert_code(sqlca, kind, code);
}

void insert_all_seed_codes(Transaction& sqlca) {
    for (const CodeTable& table : code_tables)
        insert_seed_codes(sqlca, table.kind);
}

} // namespace store
