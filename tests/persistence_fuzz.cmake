# Fuzz targets of the save storages (fuzz preset only): the container reader and the save-object reader.
quarnis_fuzz(storage_container_fuzz SOURCE tests/fuzz/StorageContainerFuzzTarget.cpp
             DEPS quarnis_persistence CORPUS tests/fixtures/fuzz/storage_container)
quarnis_fuzz(save_object_fuzz SOURCE tests/fuzz/SaveObjectFuzzTarget.cpp
             DEPS quarnis_persistence CORPUS tests/fixtures/fuzz/save_object)
