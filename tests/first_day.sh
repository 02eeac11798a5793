#!/usr/bin/env bash
# A storekeeper's first day on the built program, with a real pointer and keyboard.
# Usage: scripts/on-desktop tests/first_day.sh LAUNCHER
#
# Clicks go by position, for a 1366 x 768 screen at 96 dpi.
set -euo pipefail
export LC_ALL=C.UTF-8

launcher=$(realpath "$1")
home=$(mktemp -d)
directory="$home/仓库 一"
program=
trap '[[ -z $program ]] || kill -KILL "$program" 2>/dev/null; rm -rf "$home"' EXIT
export XDG_CONFIG_HOME=$home/config

# await WHAT COMMAND...: waits until the command succeeds.
await() {
    for _ in {1..200}; do
        "${@:2}" && return
        sleep 0.1
    done
    echo "first day: waited in vain for $1; in front is '$(front)'" >&2
    exit 1
}
front() { xdotool getactivewindow getwindowname 2>/dev/null; }
is_front() { [[ $(front) == "$1" ]]; }
holds() { [[ $(sqlite3 -readonly -cmd '.timeout 1000' "$directory/tobrelin.db" "$1") == "$2" ]]; }

window() {
    await "the window '$1'" is_front "$1"
    sleep 0.4 # until it is placed, and the last click is too long ago for a double click
}
stored() { await "'$2' from: $1" holds "$@"; }
# These end the script when they fail, also in the middle of an && chain.
keys() { xdotool key --delay 40 "$@" || exit; }
write() { xdotool type --delay 40 "$1" || exit; }
# click X Y [xdotool options]: within the window in front.
click() { xdotool mousemove --window "$(xdotool getactivewindow)" "$1" "$2" click "${@:3}" 1 || exit; }
close_box() { keys alt+F4; }

main=' Tobrelin软件'
back_in_main() { window "$main"; }
# Row N of the function tree, counted from the root.
tree() { click 130 $((104 + 18 * $1)); }
add_record() {
    click 1250 60
    sleep 0.4
    keys Down Return
}

sign_in() {
    "$launcher" "$directory" &
    program=$!
    window 软件登录
    write 1234
    keys Return
    back_in_main
}

# book TITLE LINES-TITLE QUANTITY: an order with one line of the first item.
book() {
    add_record && window "$1"
    click 275 325 && window "$2"
    # Both clicks of this double click are meant for the button, and must not pick anything.
    click 235 290 --repeat 2 --delay 150 && sleep 0.4 && window 选择货品
    click 200 40 --repeat 2 --delay 60 && window "$2"
    click 150 404 && sleep 0.2 && write "$3"
    click 385 218 && sleep 0.4
    click 490 596 && window "$1"
    click 80 325 && back_in_main
}

echo 'A program killed right after the sign-in has lost nothing.'
sign_in
kill -KILL "$program"
wait "$program" 2>/dev/null || true
stored 'SELECT uname, (SELECT count(*) FROM logs) FROM users' '缺省高级用户|1'

echo 'It starts again, and keeps a code, an item and two parties.'
sign_in
tree 15 && window 货品单位管理
write kg && keys Tab space && stored "SELECT count(*) FROM goodsunit WHERE gunit = 'kg'" 1
close_box && back_in_main

tree 2 && add_record && window 货品信息管理
write Rice && keys Tab Tab Tab && write 1234.5 && keys Tab && write 1500
keys Tab Tab Tab space && back_in_main
stored 'SELECT gid, gname, ginprice, goutprice FROM goods' '1|Rice|1234.5|1500.0'

tree 3 && add_record && window 供货方管理 && write Farm && click 340 428 && back_in_main
tree 4 && add_record && window 收货方管理 && write Shop && click 340 428 && back_in_main

echo 'Goods go in and out.'
tree 5 && book 入库管理 入库货品管理 10
tree 6 && book 出库管理 出库货品管理 4
stored 'SELECT giinputer, gisum, gooutputer, gosum FROM goodsin, goodsout' 'Farm|12345.0|Shop|6000.0'

echo 'Every query opens.'
row=8
for query in 货品库存查询 库存报警查询 货品出入库查询 供货方交易查询 收货方交易查询; do
    tree $((row++)) && window $query && close_box && back_in_main
done

echo 'A user is added, and a backup made.'
tree 24 && window 操作人员设置
write Li && keys Tab && write 42 && keys Tab Tab Tab Tab space
stored "SELECT ulevel FROM users WHERE uname = 'Li'" 普通用户
close_box && back_in_main

tree 25 && window Tobrelin数据备份 && keys Tab space && window 浏览文件夹
write "$home" && sleep 0.5 && keys Return
sleep 0.5
is_front 浏览文件夹 && keys Return # the first one may only have closed the list of completions
window Tobrelin数据备份 && click 318 158 && window 注意 && keys Return && back_in_main
cmp "$directory/tobrelin.db" "$home/tobrelin.db"

click 217 60
wait "$program"
program=
echo 'The first day went well.'
