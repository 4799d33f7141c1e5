# Floating-point contraction (fused multiply-add) off everywhere, so that the physics step and every
# other float sum give the same bits in the dev and the release build.
add_compile_options(-ffp-contract=off)
