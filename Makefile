# The two entry points of the README: `make run` builds and starts the game, `make test` builds and passes the tests.
# JOBS=N sets how many compile and test jobs run at once (all cores by default).
JOBS ?= $(shell nproc)
RELEASE := build/release
TEST := build/test

.PHONY: run test build bench deps screenshots
run: build
	./$(RELEASE)/zestwick $(ARGS)

# The game alone: the benchmarks are built by `make bench` only.
build: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZESTWICK_BENCH=OFF
	cmake --build $(RELEASE) -j $(JOBS)

# The test build compiles the benchmarks too, so that a change that breaks them is seen; it runs none.
test: deps
	cmake -S . -B $(TEST) -DCMAKE_BUILD_TYPE=Debug -DZESTWICK_SANITIZE=ON -DZESTWICK_BENCH=ON
	cmake --build $(TEST) -j $(JOBS)
	ctest --test-dir $(TEST) --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZESTWICK_BENCH=ON
	cmake --build $(RELEASE) -j $(JOBS)
	./$(RELEASE)/bench/zestwick_bench

# A PNG of every screen of the game, drawn headless (no display needed), in build/screenshots/.
screenshots: build
	tools/screenshots.sh ./$(RELEASE)/zestwick build/screenshots

deps:
	@tools/bootstrap.sh
