// The sixteen tables and their indexes.
#include "store/schema.h"

#include "runtime/error.h"
#include "runtime/files.h"
#include "store/codes.h"
#include "store/sql.h"

namespace store {
namespace {

// Builds a new database, and checks or empties the tables of an existing one. `create_database`
// makes the tables from `definitions`, then the indexes of both directions, then the starting
// codes, and commits once at the end. `verify_schema` and `empty_table` go through the same list,
// so a new table needs an entry there as well as its enumerator in `Table`.
struct Definition {
    Table table;
    const char* name;
    const char* columns;
};

// Inserts name no columns, so their order here is binding. Dates and times are texts that sort
// in calendar order.
constexpr Definition definitions[] = {
    {Table::goods, "goods",
     "gid INTEGER PRIMARY KEY, gname TEXT, gtype TEXT, gunit TEXT, ginprice REAL, "
     "goutprice REAL, gstore TEXT, gbak TEXT"},
    {Table::goodstype, "goodstype", "gtype TEXT"},
    {Table::goodsunit, "goodsunit", "gunit TEXT"},
    {Table::goodsstore, "goodsstore", "gstore TEXT"},
    {Table::inputer, "inputer",
     "iname TEXT, itype TEXT, iaddress TEXT, izipcode TEXT, iperson TEXT, ititle TEXT, "
     "itel TEXT, ifax TEXT, imobile TEXT, iemail TEXT, ibak TEXT"},
    {Table::inputertype, "inputertype", "itype TEXT"},
    {Table::outputer, "outputer",
     "oname TEXT, otype TEXT, oaddress TEXT, ozipcode TEXT, operson TEXT, otitle TEXT, "
     "otel TEXT, ofax TEXT, omobile TEXT, oemail TEXT, obak TEXT"},
    {Table::outputertype, "outputertype", "otype TEXT"},
    {Table::goodsin, "goodsin",
     "giid INTEGER PRIMARY KEY, gidate TEXT, giinputer TEXT, gisum REAL, giuser TEXT, gibak TEXT"},
    {Table::goodsininfo, "goodsininfo",
     "giid INTEGER, gitype TEXT, gid INTEGER, gname TEXT, ginum INTEGER, gidprice REAL, "
     "girprice REAL, giamount REAL, gibak TEXT"},
    {Table::goodsintype, "goodsintype", "gitype TEXT"},
    {Table::goodsout, "goodsout",
     "goid INTEGER PRIMARY KEY, godate TEXT, gooutputer TEXT, gosum REAL, gouser TEXT, gobak TEXT"},
    {Table::goodsoutinfo, "goodsoutinfo",
     "goid INTEGER, gotype TEXT, gid INTEGER, gname TEXT, gonum INTEGER, godprice REAL, "
     "gorprice REAL, goamount REAL, gobak TEXT"},
    {Table::goodsouttype, "goodsouttype", "gotype TEXT"},
    {Table::users, "users", "uname TEXT, upass TEXT, ulevel TEXT, ubak TEXT"},
    {Table::logs, "logs", "ldate TEXT, ltime TEXT, luname TEXT, linfo TEXT"},
};

// Every index ends in the row id, which keeps rows of equal keys in the order they were written.
constexpr const char* indexes_of_each_direction[] = {
    "CREATE INDEX {orders}_by_date ON {orders} ({date})",
    "CREATE INDEX {orders}_by_party ON {orders} ({party}, {date})",
    "CREATE INDEX {lines}_by_order ON {lines} ({id})",
    // Covers the stock, the history and the alert: none of them has to visit a line.
    "CREATE INDEX {lines}_by_goods ON {lines} (gid, {id}, {quantity})",
};

} // namespace

void create_database(const QString& path) {
    // `connect` opens an existing file, so one has to be there first. SQLite takes an empty file
    // for an empty database.
    write_file(path, {});
    Transaction sqlca;
    sqlca.connect(path);
    for (const Definition& table : definitions)
        sqlca.execute(QString("CREATE TABLE %1 (%2)").arg(table.name, table.columns));
    for (const Direction direction : {Direction::inbound, Direction::outbound}) {
        // The tables have to exist by now. Four templates for two directions make eight indexes;
        // the first becomes goodsin_by_date on goodsin (gidate), then goodsout_by_date on goodsout
        // (godate).
        for (const char* index : indexes_of_each_direction)
            sqlca.execute(sql_for(direction, index));
    }
    // The log has no direction, so its index stands outside the loop. With the row id at its end,
    // it matches the order that `log_rows` asks for.
    sqlca.execute("CREATE INDEX logs_by_time ON logs (ldate, ltime)");
    insert_all_seed_codes(sqlca);
    // Tables, indexes and codes are stored together here; a failure further up leaves none of them
    // in the file.
    sqlca.commit();
}

void verify_schema(Transaction& sqlca) {
    // Indexes are listed in sqlite_master too, so the type has to be asked for.
    const QStringList present =
        sqlca.select("SELECT name FROM sqlite_master WHERE type = 'table'").texts(0);
    for (const Definition& table : definitions) {
        // SQLite ignores case in table names, so the comparison does too. The first missing table
        // ends the check and is named in the error. Columns aren't compared, and additional tables
        // are accepted.
        if (!present.contains(table.name, Qt::CaseInsensitive))
            throw DatabaseError(QString("数据库中缺少数据表: ") + table.name);
    }
}

// Removes the rows but keeps the table and its indexes. A code table stays empty until
// `insert_seed_codes` is called for it, and the deletion needs a commit like any other change.
void empty_table(Transaction& sqlca, Table table) {
    for (const Definition& definition : definitions) {
        if (definition.table == table)
            sqlca.execute(QString("DELETE FROM ") + definition.name);
    }
}

} // namespace store
