#!/usr/bin/env bash
# The web page windows and the service's messages under a private Xvfb
# (1280x1024, the desk at 128,128). A copy of the installation asks a local
# HTTPS service (the tests' server) that names a message and a page for this
# user; the program then shows:
#   <out>/page-targeted.png       the targeted page ("Komunikat")
#   <out>/page-badge.png          the desk with the badge of a waiting message
#   <out>/page-help.png           the help window at its first page
#   <out>/page-help-exercises.png the help's list of the exercises
#   <out>/page-help-exercise.png  the help's section of one exercise
#   <out>/page-about.png          the about window
#   <out>/page-newsletter.png     the newsletter window with no connection
# The engine is told to take the local service's certificate, for this run
# only; the program itself trusts only the system's authorities.
# usage: tools/page_screenshots.sh [program] [out-folder]
set -euo pipefail
source "$(dirname "$0")/xvfb_session.sh"
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
program_folder=$(dirname "$(readlink -f "$program")")
cp -al "$program_folder" "$work/instalacja"
mkdir -p "$work/serwis"
coproc SERVICE { python3 "$here/../tests/common/https_test_server.py" "$work/serwis"; }
read -r ports <&"${SERVICE[0]}"
port=$(python3 -c 'import json,sys; print(json.loads(sys.argv[1])["tls"])' "$ports")
mkdir -p "$work/serwis/pliki"
cat >"$work/serwis/pliki/komunikat.html" <<'PAGE'
<!DOCTYPE html><html lang="pl"><head><meta charset="utf-8"><title>Nowe ćwiczenia</title>
<style>body{margin:0;font:16px Verdana,'DejaVu Sans',sans-serif;background:#FBF4E4;color:#2B1A0E}
h1{margin:0;padding:28px 40px;background:#6B4226;color:#FFF8E6;font-size:28px}
p{margin:18px 40px;line-height:1.5}.ramka{margin:24px 40px;padding:18px 24px;border:2px solid #244C9A;
border-radius:10px;background:#fff}.ramka p{margin:0}</style></head><body><h1>Nowe ćwiczenia już wkrótce</h1>
<p>Dziękujemy, że ćwiczysz pamięć z programem Kordela - Miralo 2.</p>
<div class="ramka"><p>W następnej wersji czekają na Ciebie trzy nowe ćwiczenia pamięci wzrokowej.
Aktualizacja będzie bezpłatna i program pobierze ją sam.</p></div>
<p>Miłej nauki!</p></body></html>
PAGE
printf 'nr_wersji=2.0.0.1^adres_url=^linkTarget=https://127.0.0.1:%s/plik/komunikat.html' "$port" \
  >"$work/serwis/odpowiedz"
printf '^#^Nowości w programie^nr_komunikatu=7' >"$work/serwis/wiadomosc"
rm -f "$work/instalacja/serwis.ini" "$work/instalacja/kom_pok.pok"
printf '[Serwis]\r\nadresSerwisu=https://127.0.0.1:%s\r\ncertyfikaty=%s\r\n' "$port" "$work/serwis/test-ca.pem" \
  >"$work/instalacja/serwis.ini"
trap 'cleanup; eval "exec ${SERVICE[1]}>&-"; rm -rf "$work"' EXIT

click() { xdotool mousemove $((128 + $1)) $((128 + $2)) click 1; sleep "${3:-0.6}"; }
shot() { import -window root "$out/$1.png"; }

XDG_DATA_HOME="$data_home" QT_QUICK_BACKEND=software \
  QTWEBENGINE_CHROMIUM_FLAGS=--ignore-certificate-errors "$work/instalacja/kordela" &
program_pid=$!
sleep 7                     # start-up, the service's answers, the page loaded
shot page-targeted
xdotool key Return          # its OK
sleep 1
shot page-badge

click 900 300 4             # bMyszka: the help
shot page-help
click 473 241 3             # its tab "Wszystkie ćwiczenia"
shot page-help-exercises
click 504 342 2             # one exercise's section: "Kolorowe światła"
shot page-help-exercise
xdotool key Escape
sleep 1

click 52 748 3              # bInfo: about the program
shot page-about
xdotool key Escape
sleep 1

click 340 280 4             # bOlowek: the newsletter, offline
shot page-newsletter
xdotool key Escape
sleep 1
echo "saved the page windows' screenshots in $out"
