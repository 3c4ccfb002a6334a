# Two commands for players and developers: `make run` and `make test`.
BUILD ?= build

.PHONY: run test build deps format clean

run: deps build
	scripts/run-game $(CURDIR)/$(BUILD)

test: deps
	scripts/run-tests

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD) -j $$(nproc)

deps:
	scripts/install-deps

format:
	cmake --build $(BUILD) --target format

clean:
	rm -rf $(BUILD) build-asan

.PHONY: deb
deb: deps
	scripts/make-deb $(CURDIR)/$(BUILD)
