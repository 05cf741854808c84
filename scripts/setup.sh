#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs. Safe to run again: it
# installs only what is missing and never asks questions.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  # a faster linker for the test programs
  mold
  qt6-base-dev
  libsqlite3-dev sqlite3
  unixodbc-dev libsqliteodbc
  # a driver of a database server: the ODBC component takes any registered driver
  odbc-postgresql
  libcurl4-openssl-dev libssl-dev libmspack-dev
  python3 openssl
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2
  # names in Chinese, Japanese or Korean on the statement's pages and in its PDF
  fonts-droid-fallback
  # the statement tests open what the writer makes: RTF in LibreOffice, HTML in xmllint
  libreoffice-writer-nogui libxml2-utils
  # the spreadsheet models are run in LibreOffice Calc through its Python bridge
  libreoffice-calc-nogui python3-uno
  # saved PDFs of the statement are checked with pdfinfo and pdftotext
  poppler-utils
  # window placement is checked on a virtual X screen under a window manager
  # that frames windows; twm draws its title bars with the base X fonts
  xvfb twm xfonts-base
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
