# SPDX-FileCopyrightText: 2026 The Colvane 4 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Two commands for a fresh Debian 12 or 13 machine:
# `./scripts/install-deps && make run` and `./scripts/install-deps && make test`.
# `make run` and `make test` run install-deps again themselves (it does
# nothing when all is there), then configure and build.

.PHONY: run test test-on build build-sanitize deps deps-windows bench pictures heading-outlines opening-book package test-installed \
	reproducible windows test-windows reproducible-windows clean

run: build
	./build/default/ui/Colvane4

# Both presets, each built and run even when the other fails, each
# reported with its time (scripts/run-steps); the status fails when either
# does. PRESETS=default runs one only.
PRESETS = default sanitize
test: deps
	@./scripts/run-steps presets $(foreach p,$(PRESETS),\
	    $(p) 'cmake --preset $(p) >/dev/null && cmake --build --preset $(p) && ctest --preset $(p)')

# The README's test command, then the package and lintian, in a fresh
# minimal root of another Debian release, from a fresh clone of the
# current commit: make test-on RELEASE=trixie (or bookworm), with
# TEST_ON_OPTIONS for scripts/test-on (CI's share of the work). Needs root
# (runs through sudo otherwise).
test-on: deps
	./scripts/test-on $(RELEASE) $(TEST_ON_OPTIONS)

bench: build
	for b in build/default/bench/*_bench; do echo "== $$b"; $$b || exit 1; done

# The Debian source package and the game's package with its -dbgsym, built
# by dpkg-buildpackage with the whole suite, and checked (lintian among
# others), in build/package: colvane4_<version>_<arch>.deb
package: deps
	./scripts/build-package build/package

# The package `make package` built, installed in a fresh root of this
# Debian release and tested there by its autopkgtest (debian/tests). Needs
# root (runs through sudo otherwise).
test-installed: deps
	./scripts/test-installed build/package

# The package built twice, in two folders, at two times, which must give
# the same packages to the bit. Neither build runs the suite: a package
# built with the tests is the same as one built without them.
reproducible: deps
	./scripts/check-reproducible

# The Windows release, cross-built from Debian's packages and Debian's Qt
# source (built once, in build/windows-qt), in build/windows:
# Colvane4-<version>-setup.exe, Colvane4.exe and Licence.txt, with the
# sources that its licence asks to be published beside it and the versions
# of the tools that built it.
windows: deps-windows
	./scripts/build-windows build/windows

# Every portable test of the suite against the Windows build, run under
# Wine (ctest's emulator), and the Windows program's own: its command line,
# a real window under Wine in Xvfb, its installer.
test-windows: deps-windows
	./scripts/build-windows build/windows --all
	ctest --preset windows

# The Windows program and its installer built a second time from the
# release's source archive, elsewhere, later: the same bytes.
reproducible-windows: windows
	./scripts/check-windows-reproducible build/windows

# The solver's opening knowledge worked out again (solver/openingbook.bin):
# about an hour and a half on 15 cores, at a low priority.
opening-book: deps
	./scripts/make-opening-book

pictures: deps
	cmake --preset default >/dev/null
	cmake --build --preset default --target redraw-pictures

# The headings' outlines, taken again from their font (FreeSerif, of
# fonts-freefont-otf) into assets/headingoutlinedata.h; `make pictures`
# then redraws the backgrounds with them.
heading-outlines: deps
	cmake --preset default >/dev/null
	cmake --build --preset default --target heading-outlines

deps:
	./scripts/install-deps

deps-windows:
	./scripts/install-deps --windows

build: deps
	cmake --preset default >/dev/null
	cmake --build --preset default

build-sanitize: deps
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize

clean:
	rm -rf build
