# A build's test list in small, for the label check: two tests with known
# labels and four without (no label, no properties at all, a misspelt label,
# a misspelt one beside a known one).
add_test(labelled "true")
set_tests_properties(labelled PROPERTIES LABELS "unit")
add_test(labelled_twice "true")
set_tests_properties(labelled_twice PROPERTIES LABELS "dos;check")
add_test(with_no_label "true")
set_tests_properties(with_no_label PROPERTIES TIMEOUT "30")
add_test(with_no_properties "true")
add_test(misspelt "true")
set_tests_properties(misspelt PROPERTIES LABELS "units")
add_test(misspelt_beside_a_known_one "true")
set_tests_properties(misspelt_beside_a_known_one PROPERTIES LABELS "unit;Check")
