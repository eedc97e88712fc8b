# Two commands for a fresh Debian 12 machine: `make run` and `make test`.
# Both install what is missing, then configure and build.

.PHONY: run test build build-sanitize deps bench pictures package reproducible clean

run: build
	./build/default/ui/Colvane4

test: build build-sanitize
	ctest --preset default
	ctest --preset sanitize

bench: build
	for b in build/default/bench/*_bench; do echo "== $$b"; $$b || exit 1; done

# The Debian source package and the game's package with its -dbgsym, built
# by dpkg-buildpackage with the whole suite, and checked (lintian among
# others), in build/package: colvane4_<version>_<arch>.deb
package: deps
	./scripts/build-package build/package

# The package, then a second build of it in another folder, at another
# time, which must give the same packages to the bit.
reproducible: package
	./scripts/check-reproducible build/package

pictures: deps
	cmake --preset default >/dev/null
	cmake --build --preset default --target redraw-pictures

deps:
	./scripts/install-deps

build: deps
	cmake --preset default >/dev/null
	cmake --build --preset default

build-sanitize: deps
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize

clean:
	rm -rf build
