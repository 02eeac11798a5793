// Generated warehouses to measure the program on.
#include "warehouse.h"

#include "runtime/files.h"
#include "store/amounts.h"
#include "store/goods.h"
#include "store/logs.h"
#include "store/orders.h"
#include "store/parties.h"
#include "store/schema.h"
#include "store/users.h"

#include <QDir>

#include <random>
#include <set>

namespace {

// Ten years of 365 days and two leap days. Both the order dates and the log times are spread over
// this span.
constexpr int days = 3652;

// Everything follows from the gid alone, so add_orders can work out an item's name and prices
// again without reading the database.
Goods goods_for(int gid) {
    static const QStringList kinds[] = {{"冰箱", "家电", "台"},   {"衬衫", "服装", "件"},
                                        {"饼干", "食品", "箱"},   {"积木", "玩具", "个"},
                                        {"电视机", "家电", "台"}, {"橙汁", "食品", "瓶"}};
    const QStringList& kind = kinds[gid % std::size(kinds)];
    // Prices stay between 2.50 and 202.49. Item 1 gets 250 + 7919 = 8169 cents, and sells for 8169
    // * 5 / 4 = 10211 cents in whole-number division, which is 102.11.
    const int cents = 250 + gid * 7919 % 20000;
    const int selling_cents = cents * 5 / 4;
    // 10007 is prime, so the 10,000 items of the large warehouse all get different numbers; item 1
    // becomes TB-1037. The workbench picks items by name and relies on this.
    return {gid,           kind[0] + " TB-" + QString::number(1000 + gid * 37 % 10007),
            kind[1],       kind[2],
            cents / 100.0, selling_cents / 100.0,
            "单位仓库",    ""};
}

Party party_for(Direction direction, int number) {
    static const QStringList places = {"东方", "华北", "江南", "西城", "长青"};
    Party party;
    // The number makes the name unique within its direction: inbound party 0 is 东方第1制造厂.
    // add_orders rebuilds the same name from the same number.
    party.name = places[number % places.size()] + QString("第%1").arg(number + 1) +
                 (direction == Direction::inbound ? "制造厂" : "商店");
    party.type = "经销商";
    party.person = "王经理";
    party.tel = QString::number(60000000 + number);
    return party;
}

void add_orders(Transaction& sqlca, Direction direction, const WarehouseSize& size) {
    const bool inbound = direction == Direction::inbound;
    // Fixed seeds, one for each direction, give the same orders in every run. The standard lays
    // down the output of mt19937 but not that of its distributions, hence the plain remainder in
    // `below`.
    std::mt19937 random(inbound ? 1 : 2);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };

    for (int id = 1; id <= size.orders; ++id) {
        // The set drops duplicates, so an order has ten different items. An odd order draws all
        // ten from 2 to size.goods, so there must be at least 11 goods or the loop would never
        // end.
        std::set<int> gids;
        if (id % 2 == 0)
            gids.insert(busiest_gid);
        while (gids.size() < 10)
            gids.insert(2 + below(size.goods - 1));

        store::AmountSum sum;
        for (const int gid : gids) {
            const Goods goods = goods_for(gid);
            const double price = inbound ? goods.ginprice : goods.goutprice;
            // Inbound lines bring 20 to 99 pieces and outbound ones take 1 to 60, so on average
            // more comes in than goes out.
            const int quantity = inbound ? 20 + below(80) : 1 + below(60);
            const double amount = store::line_amount(quantity, price);
            store::insert_line(sqlca, direction,
                               {id, "购买", gid, goods.gname + "  /  " + goods.gstore, quantity,
                                price, price, amount, ""});
            sum.add(amount);
        }
        // Dates rise with the id and end today. With 50 orders, order 1 lies 73 - 3652 = -3579
        // days from today and order 50 lies 0 days from it.
        const QDate date = QDate::currentDate().addDays(qint64(id) * days / size.orders - days);
        const QString party = party_for(direction, below(size.parties)).name;
        // The header goes in after its lines because it carries their sum.
        store::insert_order(sqlca, direction, {id, date, party, sum.value(), "主管", ""});
    }
}

} // namespace

void generate_warehouse(const QString& directory, const WarehouseSize& size) {
    QDir().mkpath(directory);
    write_file(path_in(directory, "tb.ini"),
               "[System]\nUserAffiliation=示例仓库\nThresholdValue=500\n");
    store::create_database(path_in(directory, "tobrelin.db"));
    Transaction sqlca;
    sqlca.connect(path_in(directory, "tobrelin.db"));

    store::insert_user(sqlca, {"主管", "7391", senior_level, ""});
    for (int gid = 1; gid <= size.goods; ++gid)
        store::insert_goods(sqlca, goods_for(gid));
    // Parties come before orders in each direction, with the numbers 0 to size.parties - 1 that
    // add_orders draws from.
    for (const Direction direction : {Direction::inbound, Direction::outbound}) {
        for (int number = 0; number < size.parties; ++number)
            store::insert_party(sqlca, direction, party_for(direction, number));
        add_orders(sqlca, direction, size);
    }
    const QDateTime first = QDateTime::currentDateTimeUtc().addDays(-days);
    // The rows are evenly spaced from ten years ago to just before now. The product reaches about
    // 1.6e14 in the large warehouse, far beyond an int, so the row is widened before it is
    // multiplied.
    for (int row = 0; row < size.log_rows; ++row) {
        store::insert_log_row(sqlca, first.addSecs(qint64(row) * days * 86400 / size.log_rows),
                              "主管",
                              QString("新增入库货品信息，货品编码: %1 进货数量: %2")
                                  .arg(row % size.goods)
                                  .arg(row % 97));
    }
    // One commit serves all the rows; a commit for each would make the large warehouse very slow
    // to generate.
    sqlca.commit();
}
