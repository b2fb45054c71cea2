# The two entry points of the README: `make run` builds and starts the game, `make test` builds and passes the tests.
JOBS ?= $(shell nproc)
RELEASE := build/release
TEST := build/test

.PHONY: run test build bench deps screenshots
run: build
	./$(RELEASE)/zestwick $(ARGS)

build: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(RELEASE) -j $(JOBS)

test: deps
	cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=Debug -DZESTWICK_SANITIZE=ON
	cmake --build $(TEST) -j $(JOBS)
	ctest --test-dir $(TEST) --output-on-failure -j $(JOBS)

bench: build
	cmake -S . -B $(RELEASE) -DZESTWICK_BENCH=ON
	cmake --build $(RELEASE) -j $(JOBS)
	./$(RELEASE)/bench/zestwick_bench

# A PNG of every screen of the game, drawn headless (no display needed), in build/screenshots/.
screenshots: build
	tools/screenshots.sh ./$(RELEASE)/zestwick build/screenshots

deps:
	@tools/bootstrap.sh
