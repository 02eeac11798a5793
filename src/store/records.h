// The records that windows hand to the store. Their members stand in their table's column order.
#pragma once

#include <QDate>
#include <QString>

/// Goods come in from suppliers and go out to receivers. Each direction has its own tables of
/// parties, orders and lines.
enum class Direction { inbound, outbound };

enum class CodeKind {
    goods_type,
    goods_unit,
    store_place,
    supplier_type,
    receiver_type,
    inbound_type,
    outbound_type,
};

struct Goods {
    qint32 gid = 0;
    QString gname;
    QString gtype;
    QString gunit;
    double ginprice = 0;
    double goutprice = 0;
    QString gstore;
    QString gbak;
};

/// A supplier or a receiver.
struct Party {
    QString name;
    QString type;
    QString address;
    QString zipcode;
    QString person;
    QString title;
    QString tel;
    QString fax;
    QString mobile;
    QString email;
    QString remark;
};

struct OrderHeader {
    qint32 id = 0;
    QDate date;
    QString party;
    double sum = 0;
    QString user;
    QString remark;
};

struct OrderLine {
    qint32 order_id = 0;
    QString type;
    qint32 gid = 0;
    QString gname;
    qint32 quantity = 0;
    double default_price = 0;
    double price = 0;
    double amount = 0;
    QString remark;
};

inline constexpr auto senior_level = "高级用户";
inline constexpr auto ordinary_level = "普通用户";

struct User {
    QString uname;
    QString upass;
    QString ulevel;
    QString ubak;
};
